#pragma once
// The game controllers SDL knows (its game controller API), opened as they come and closed as
// they go; their buttons and left stick handed to the game's Gamepad, which decides the rest.
#include <SDL.h>

#include <vector>

#include "app/Gamepad.h"

namespace sdlfront {

class Controllers {
public:
    Controllers() = default;
    ~Controllers();
    Controllers(const Controllers&) = delete;
    Controllers& operator=(const Controllers&) = delete;

    // Takes a controller's event into `pad`; false for an event of anything else.
    bool Handle(const SDL_Event& e, Gamepad& pad);

private:
    std::vector<SDL_GameController*> open_;
    float stickX_ = 0, stickY_ = 0;
};

}  // namespace sdlfront
