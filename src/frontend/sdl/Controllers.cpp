#include "frontend/sdl/Controllers.h"

#include <algorithm>
#include <optional>

namespace sdlfront {

namespace {

std::optional<PadButton> PadButtonOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
        case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::Right;
        default: return std::nullopt;
    }
}

float Axis(Sint16 value) { return std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f); }

}  // namespace

Controllers::~Controllers() {
    for (SDL_GameController* c : open_) SDL_GameControllerClose(c);
}

bool Controllers::Handle(const SDL_Event& e, Gamepad& pad) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) open_.push_back(c);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED: {
            SDL_GameController* c = SDL_GameControllerFromInstanceID(e.cdevice.which);
            const auto at = std::find(open_.begin(), open_.end(), c);
            if (at == open_.end()) return true;
            SDL_GameControllerClose(c);
            open_.erase(at);
            // A stick that went away leans no more.
            stickX_ = stickY_ = 0;
            pad.Stick(0, 0);
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto button = PadButtonOf(e.cbutton.button)) pad.Button(*button, e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            // SDL's y grows downwards; the game's up.
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stickX_ = Axis(e.caxis.value);
            else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stickY_ = -Axis(e.caxis.value);
            else return true;
            pad.Stick(stickX_, stickY_);
            return true;
        default: return false;
    }
}

}  // namespace sdlfront
