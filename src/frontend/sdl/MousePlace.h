#pragma once
// Where the mouse stands on the canvas, from the window's pixels that SDL_GetMouseState gives;
// SDL's pointer events come in the renderer's logical units already, this does not.
#include <SDL.h>

namespace platform {
class UiObject;
}

namespace sdlfront {

struct CanvasPoint {
    float x = 0, y = 0;
};

CanvasPoint MouseOnCanvas(SDL_Renderer* renderer, const platform::UiObject& root, int windowX, int windowY);

}  // namespace sdlfront
