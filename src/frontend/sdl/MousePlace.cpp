#include "frontend/sdl/MousePlace.h"

#include "platform/UiObject.h"
#include "scenes/WindowLayout.h"

namespace sdlfront {

CanvasPoint MouseOnCanvas(SDL_Renderer* renderer, const platform::UiObject& root, int windowX, int windowY) {
    float x = 0, y = 0;
    SDL_RenderWindowToLogical(renderer, windowX, windowY, &x, &y);
    return {scenes::CanvasX(root, x), scenes::CanvasY(root, y)};
}

}  // namespace sdlfront
