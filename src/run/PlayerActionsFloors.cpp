// Floors, guardians and the end of a run.
#include <string>

#include "cardgame/GuardianRows.h"
#include "game/Codes.h"
#include "game/Game.h"
#include "game/Sounds.h"
#include "game/TextIds.h"
#include "growth/PlayerSkills.h"
#include "items/Inventory.h"
#include "items/ItemRows.h"
#include "items/ZloiScript.h"
#include "persistence/APlayer.h"
#include "persistence/SaveSerial.h"
#include "platform/NumberFormat.h"
#include "platform/Saturating.h"
#include "platform/Sound.h"
#include "platform/UiObject.h"
#include "run/PlayerActions.h"
#include "run/PlayerPoints.h"
#include "shell/Tutorial.h"

void PlayerActions::YouDied() {
    game_.profile.CStage = 0;
    platform::AddSaturating(game_.profile.DCount, 1);
    game_.engine.sound->Play(sfx::kLoss);
    if (onDeath) onDeath();
    APlayer::SaveYourData(game_);
    TimerBar->activeSelf = false;
    SS->ResetData();
    DPanel->activeSelf = true;
}

void PlayerActions::AGoDown() {
    platform::Random& random = game_.engine.random();
    const auto& pa = game_.texts.PAText;
    ProfileState& profile = game_.profile;
    const auto d = platform::SaturatingInt(platform::RoundHalfEven(PP->StageLevel));

    if (d <= 9 && !Tutorial->FirstNewStageTutorial) {
        profile.Tutorial = tutorial::kNewStage;
        Tutorial->ShowTutorial();
        Tutorial->FirstNewStageTutorial = true;
        Found("<color=#7D7AFF>", items::Draw(random, pool::kBooks), pa[text::kItemReceived]);
        for (int i = 0; i < 2; ++i) Found(pa[text::kFoundFood], items::Draw(random, pool::kFoods), "</color>.");
    }

    // A duelling guardian bars the way until beaten once; a cursing one until this run carries its curse.
    const int g = guardian::Of(d);
    auto barred = [&](const GuardianRow& row) {
        switch (row.rules) {
            case CardRules::kFourthCurse: return Boss4Curse == 0;
            case CardRules::kFifthCurse: return Boss5Curse == 0;
            default: return !profile.BossDied[g - 1];
        }
    };
    if (g != 0 && barred(guardians::Row(g))) {
        FightButton->activeSelf = true;
        BossCollision(d);
        return;
    }

    // The layout has a hundred floors and nothing below the last.
    if (d < 0 || int64_t{d} + 1 >= static_cast<int64_t>(profile.StageType.size())) {
        game_.engine.log.Log("No floor below floor " + std::to_string(int64_t{d} + 1) + ": the descent is not made.");
        Resume->activeSelf = true;
        return;
    }

    if (PS->Vanity >= 1 && random.Range(0, 100) < 5 * PS->Vanity) UpdatePlayerLog(pa[text::kVanityGreatest]);
    if (random.Range(0, 2) == 0) EvilRew->activeSelf = true;
    PP->StageLevel += 1;
    game_.engine.sound->Play(sfx::kDescent);
    profile.CStage = d + 1;
    profile.StageObs[d + 1] = true;
    if (profile.MaxStage < d + 1) profile.MaxStage = d + 1;
    SetStageType();
    PP->StageMultiplier += PP->StageMultiplier * random.Range(0.1f, 0.4f);
    PP->StageExpMultiplier += PP->StageExpMultiplier * random.Range(0.1f, 0.4f);
    PP->StageGenMultiplier += PP->StageGenMultiplier * random.Range(0.1f, 0.4f);
    CFloor->text = pa[text::kFloorLabel] + platform::FormatWhole(PP->StageLevel + 1);
    ZS->UpdateEvilShop();

    const int32_t type = StageTypeNow();
    UpdatePlayerLog(pa[text::kSteppingDeeper]);
    UpdatePlayerLog(pa[text::kDifficultyRises]);
    UpdatePlayerLog(game_.texts.StageAppraisal[text::kFloorType[type]]);
    Resume->activeSelf = true;

    // The fourth guardian's sickness, on the descents from floors 40 to 49; the one made
    // right after that guardian is spared.
    if (d <= guardian::Floor(guardian::kFifth) && Boss4Curse == 1 && d != guardian::Floor(guardian::kFourth)) {
        const int32_t l = random.Range(0, 3);
        platform::AddSaturating(PP->LPoints, -l);
        const auto& cg = game_.texts.CardGameText;
        UpdatePlayerLog(cg[text::kFeelUnwell] + std::to_string(l) + cg[text::kFeelUnwellEnd]);
        PP->MyLifes();
    }

    game_.engine.log.Log("PlayerCstage= " + std::to_string(profile.CStage));
    game_.engine.log.Log("StageType= " + std::to_string(type));
}

void PlayerActions::BossCollision(int floor) {
    const int g = guardian::Of(floor);
    if (g == 0) return;
    if (g == guardian::kFirst && !Tutorial->FirstLevelBossTutorial) {
        game_.profile.Tutorial = tutorial::kLevelBoss;
        Tutorial->ShowTutorial();
        Tutorial->FirstLevelBossTutorial = true;
    }
    NewLevelBossInAction->sprite = BossSprites[g - 1];
    NewLevelBossInAction->activeSelf = true;
    BFight = fight::Guardian(g);
    StartFight();
    UpdatePlayerLog(game_.texts.BossInfo[text::kGuardianMeeting[g - 1]]);
}

void PlayerActions::FrazaBossa(int Boss) {
    if (Boss == guardian::kFirst)
        UpdatePlayerLog(game_.texts.BossFraza[text::kWardenGreeting[game_.engine.random().Range(0, 5)]]);
}
