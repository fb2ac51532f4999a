// The screenshot file: the canvas's colours as drawn, or no file and the reason.
#include "frontend/sdl/Png.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(Screenshot, ReadsBackWithTheColoursDrawn) {
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(canvas, nullptr);
    const Uint32 colours[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF102030, 0xFFFFFFFF, 0xFF000000};
    for (int i = 0; i < 6; ++i) static_cast<Uint32*>(canvas->pixels)[(i / 3) * canvas->pitch / 4 + i % 3] = colours[i];
    const std::string path = (std::filesystem::temp_directory_path() / "drevan-png-test.png").string();
    ASSERT_EQ(sdlfront::SavePng(canvas, path), "");
    SDL_Surface* read = IMG_Load(path.c_str());
    ASSERT_NE(read, nullptr) << IMG_GetError();
    SDL_Surface* back = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
    ASSERT_EQ(back->w, 3);
    ASSERT_EQ(back->h, 2);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(static_cast<Uint32*>(back->pixels)[(i / 3) * back->pitch / 4 + i % 3], colours[i]) << "pixel " << i;
    SDL_FreeSurface(back);
    SDL_FreeSurface(read);
    SDL_FreeSurface(canvas);
    std::filesystem::remove(path);
}

TEST(Screenshot, AFolderThatIsNotThereSaysSo) {
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    const std::string path = (std::filesystem::temp_directory_path() / "drevan-no-such-folder" / "x.png").string();
    EXPECT_NE(sdlfront::SavePng(canvas, path), "");
    EXPECT_FALSE(std::filesystem::exists(path));
    SDL_FreeSurface(canvas);
}

}  // namespace
