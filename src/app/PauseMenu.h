#pragma once
// The pause of a run: the notice that the game stands still, and the way back to the menu
// that keeps the run for the next Play.
#include "platform/Component.h"

struct Game;
class PlayerPoints;
class SaveSerial;

namespace platform {
class UiObject;
}

class PauseMenu : public platform::Component {
public:
    explicit PauseMenu(Game& game);
    // Shows the notice while the game stands still with none of its pausing panels open.
    void Update() override;
    // Takes the steps still waiting, saves the run while lives remain and goes back to the menu.
    void BackToMenu();

    PlayerPoints* PP = nullptr;
    SaveSerial* SS = nullptr;
    platform::UiObject* Notice = nullptr;

private:
    Game& game_;
};
