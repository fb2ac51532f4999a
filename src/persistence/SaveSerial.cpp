#include "persistence/SaveSerial.h"

#include "items/Inventory.h"
#include "items/ZloiScript.h"
#include "persistence/APlayer.h"
#include "platform/NumberFormat.h"
#include "platform/UiObject.h"
#include "run/Codes.h"
#include "run/PlayerActions.h"
#include "run/PlayerPoints.h"
#include "run/Resume.h"
#include "shell/Game.h"
#include "shell/TextIds.h"
#include "shell/Tutorial.h"

namespace {

constexpr const char* kRunFile = "MySaveData.dat";

}  // namespace

SaveSerial::SaveSerial(Game& game) : game(game) {}

void SaveSerial::SaveGame() {
    // The run record and its file come later; the profile is written after it.
    APlayer::SaveYourData(game);
}

void SaveSerial::LoadGame() {
    // Restoring a stored run comes later; until then every start is a new run.
    StartNewGame();
    if (PA->CFloor) {
        PA->CFloor->text = game.texts.PAText[text::kFloorLabel] + platform::FormatWhole(PP->StageLevel + 1);
    }
    PP->MyLifes();
}

void SaveSerial::StartNewGame() {
    platform::Random& random = game.engine.random();
    ProfileState& profile = game.profile;

    PP->PlayerPower = static_cast<float>(random.Range(45, 100));
    Inventory->NewItem(random.Range(item::kFirstBook, item::kLastSkillBook + 1));
    PP->StageLevel = 0;
    RRR = random.Range(2, 6);
    for (int i = 0; i < RRR; ++i) Inventory->NewItem(random.Range(item::kFirstFood, item::kLastFood + 1));
    if (PP->ZloText) PP->ZloText->text = platform::FormatWhole(profile.Zlo);
    ZS->UpdateEvilShop();

    PA->TimeLeft = 0;
    PA->Timer = 0;
    PA->TAct = {0, 0};
    PA->MChance = 0;

    if (profile.NewPlayer == 0) {
        profile.NewPlayer = 1;
        profile.Zlo += 5000;
    }

    for (platform::UiObject* button : {Resume->Button1, Resume->Button2, Resume->Button3}) {
        if (button) button->activeSelf = false;
    }
    Resume->BackToActions();

    // Experienced players (six deaths or more) get no tutorial, and none of its gifts.
    const bool skip = profile.DCount >= 6;
    Tutorial->FirstStartTutorial = skip;
    Tutorial->FirstFightTutorial = skip;
    Tutorial->FirstLoseTutorial = skip;
    Tutorial->FirstLastLifeTutorial = skip;
    Tutorial->FirstDiedTutorial = skip;
    Tutorial->FirstItemDropTutorial = skip;
    Tutorial->FirstNewStageTutorial = skip;
    Tutorial->FirstLevelBossTutorial = skip;
    Tutorial->FirstCardGameTutorial = skip;
    if (!skip) {
        profile.Tutorial = 0;
        Tutorial->ShowTutorial();
    }
}

void SaveSerial::ResetData() {
    platform::Engine& engine = game.engine;
    if (engine.files.Exists(kRunFile)) {
        engine.files.Delete(kRunFile);
        engine.log.Log("Data reset complete!");
    } else {
        engine.log.Log("No save data to delete.");
    }
}
