#include "shell/PauseMenu.h"

#include <limits>

#include "game/Game.h"
#include "persistence/SaveSerial.h"
#include "platform/UiObject.h"
#include "run/PlayerPoints.h"

PauseMenu::PauseMenu(Game& game) : game_(game) {}

void PauseMenu::Update() { Notice->activeSelf = game_.engine.Paused() && !PausePanel->activeSelf; }

void PauseMenu::BackToMenu() {
    // A step still waiting on the paused clock (the insanity after an offer) is taken now:
    // leaving would drop it, and the run kept would not be the one the player left.
    game_.engine.delayed.RunDue(std::numeric_limits<double>::infinity());
    // A run that has ended has no save left to write.
    if (PP->LPoints >= 1) SS->SaveGame();
    game_.engine.scenes.LoadScene("Menu");
}
