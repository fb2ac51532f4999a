#include "shell/PauseMenu.h"

#include "game/Game.h"
#include "persistence/SaveSerial.h"
#include "platform/UiObject.h"
#include "run/PlayerPoints.h"

PauseMenu::PauseMenu(Game& game) : game_(game) {}

void PauseMenu::Update() { Notice->activeSelf = game_.engine.Paused() && !PausePanel->activeSelf; }

void PauseMenu::BackToMenu() {
    // A run that has ended has no save left to write.
    if (PP->LPoints >= 1) SS->SaveGame();
    game_.engine.scenes.LoadScene("Menu");
}
