#include "persistence/SaveSerial.h"

#include "game/Game.h"
#include "game/TextIds.h"
#include "persistence/APlayer.h"
#include "platform/NumberFormat.h"
#include "platform/UiObject.h"
#include "run/NewGame.h"
#include "run/PlayerActions.h"
#include "run/PlayerPoints.h"

namespace {

constexpr const char* kRunFile = "MySaveData.dat";

}  // namespace

SaveSerial::SaveSerial(Game& game) : game_(game) {}

void SaveSerial::SaveGame() {
    // The run record and its file come later; the profile is written after it.
    APlayer::SaveYourData(game_);
}

void SaveSerial::LoadGame() {
    // Restoring a stored run comes later; until then every start is a new run.
    StartNewGame();
    if (PA->CFloor) {
        PA->CFloor->text = game_.texts.PAText[text::kFloorLabel] + platform::FormatWhole(PP->StageLevel + 1);
    }
    PP->MyLifes();
}

void SaveSerial::StartNewGame() { NG->NewRun(); }

void SaveSerial::ResetData() {
    platform::Engine& engine = game_.engine;
    if (engine.files.Exists(kRunFile)) {
        engine.files.Delete(kRunFile);
        engine.log.Log("Data reset complete!");
    } else {
        engine.log.Log("No save data to delete.");
    }
}
