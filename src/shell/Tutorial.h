#pragma once
// The guide's chapters: nine flags of the run, each set once its chapter has started. The
// pages and their panel are not built yet: ShowTutorial shows nothing.
#include "platform/Component.h"

struct Game;

class Tutorial : public platform::Component {
public:
    explicit Tutorial(Game& game);

    void ShowTutorial();

    bool FirstStartTutorial = false;
    bool FirstFightTutorial = false;
    bool FirstLoseTutorial = false;
    bool FirstLastLifeTutorial = false;
    bool FirstDiedTutorial = false;
    bool FirstItemDropTutorial = false;
    bool FirstNewStageTutorial = false;
    bool FirstLevelBossTutorial = false;
    bool FirstCardGameTutorial = false;

private:
    Game& game_;
};
