#pragma once
// A new run on floor 1 with every tutorial already seen, so that a test queues only the
// draws of what it exercises. Helpers queue the draws of fights and of a descent.
#include <algorithm>
#include <string>
#include <vector>

#include "items/UIItem.h"
#include "run/RunFixture.h"

class DungeonFixture : public RunFixture {
protected:
    void SetUp() override {
        StartRun();
        for (bool* flag : {&Tut->FirstStartTutorial, &Tut->FirstFightTutorial, &Tut->FirstLoseTutorial,
                           &Tut->FirstLastLifeTutorial, &Tut->FirstDiedTutorial, &Tut->FirstItemDropTutorial,
                           &Tut->FirstNewStageTutorial, &Tut->FirstLevelBossTutorial, &Tut->FirstCardGameTutorial})
            *flag = true;
    }

    void SetStageType(int type) { G().profile.StageType[G().profile.CStage] = type; }

    // Meets an ordinary monster: on floor 1 a monster draw below 900 is a skeleton.
    void MeetSkeleton(float drawnPower, int rm = 0) {
        h.Script().Int(rm).Real(drawnPower);
        PA->StartFight();
    }

    // The draws of a press that loses under the chance `n` (below 100) with no evolution,
    // technique or skill in play: rules 1 to 3 fail, the draw falls above the chance.
    void QueueLostPress() { h.Script().Int(1).Int(1).Int(99).Real(100); }
    // The draws of a press that wins by the draw.
    void QueueWonPress() { h.Script().Int(1).Int(1).Int(99).Real(0); }
    // The draws of a beating: not survived, no greed nor grudge, `evil` evil points.
    void QueueBeating(float evil = 0) { h.Script().Int(99).Int(99).Int(99).Real(evil); }
    // The draws of an ordinary monster's rewards with no item found.
    void QueueEmptyVictory(float knowledge = 0) { h.Script().Real(knowledge).Int(1).Int(1).Int(1); }

    // The draws of a descent with no vanity and no rewarded video, each multiplier grown
    // by `growth`, and the new floor's shop.
    void QueueDescent(float growth = 0.1f) {
        h.Script().Int(1).Real(growth).Real(growth).Real(growth);
        QueueShop();
    }

    bool Logged(const std::string& line) const {
        const auto lines = LogLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    int Items() const { return Inv->ItemCount; }
    const std::string& Texts(int i) { return G().texts.PAText[i]; }
};
