#include "app/PauseMenu.h"

#include <limits>

#include "game/Game.h"
#include "persistence/SaveSerial.h"
#include "platform/Scene.h"
#include "platform/UiObject.h"
#include "run/PlayerPoints.h"

PauseMenu::PauseMenu(Game& game) : game_(game) {}

void PauseMenu::Update() {
    // A panel that stops the game stands in front of it and says enough: the notice is for a
    // game stopped behind none, by the player being away.
    bool panelShown = false;
    for (const platform::UiObject* panel : game_.engine.scenes.Current()->pausingPanels)
        panelShown = panelShown || panel->activeSelf;
    Notice->activeSelf = game_.engine.Paused() && !panelShown;
}

void PauseMenu::BackToMenu() {
    // A step still waiting on the paused clock (the insanity after an offer) is taken now:
    // leaving would drop it, and the run kept would not be the one the player left.
    game_.engine.delayed.RunDue(std::numeric_limits<double>::infinity());
    // A run that has ended has no save left to write.
    if (PP->LPoints >= 1) SS->SaveGame();
    game_.engine.scenes.LoadScene("Menu");
}
