// The wheel's place: SDL gives the mouse in window pixels, which a window scaled to the canvas
// must turn into canvas units, as SDL does for the other pointer events.
#include "frontend/sdl/MousePlace.h"

#include <gtest/gtest.h>

#include "platform/UiObject.h"

namespace {

TEST(MousePlace, WindowPixelsLandOnTheCanvasAsDrawn) {
    // A window needs no display here: SDL's own driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // The first window on a 1920 x 1080 screen: the portrait canvas at about half its size.
    SDL_Window* window = SDL_CreateWindow("drevan", 0, 0, 546, 972, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    ASSERT_EQ(SDL_RenderSetLogicalSize(renderer, 1080, 1920), 0);
    platform::UiObject root("root");
    root.rect = {0, 0, 1080, 1920};
    const struct {
        int x, y;
        float canvasX, canvasY;
    } cases[] = {{273, 486, 0, 0}, {0, 0, -540, 960}, {546, 972, 540, -960}, {273, 750, 0, -522}};
    for (const auto& c : cases) {
        const sdlfront::CanvasPoint at = sdlfront::MouseOnCanvas(renderer, root, c.x, c.y);
        EXPECT_NEAR(at.x, c.canvasX, 4) << c.x << "," << c.y;
        EXPECT_NEAR(at.y, c.canvasY, 4) << c.x << "," << c.y;
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
