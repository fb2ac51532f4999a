// drevan-icons DIR: the desktop's icons, drawn from the hero's picture as the page's are: the
// hero on the game's dark ground in whole pixels, one PNG a size, DIR/icon-<size>.png.
// Run by the build; not installed.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "frontend/sdl/Png.h"
#include "platform/Sprite.h"

namespace {

constexpr int kSizes[] = {32, 48, 64, 128, 256};
constexpr uint32_t kGround = 0xFF14110F;  // ARGB

int Draw(const platform::SpriteImage& hero, int size, const std::string& path) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return 1;
    const int cell = std::max(1, size * 9 / 10 / std::max(hero.width, hero.height));
    const int ox = (size - cell * hero.width) / 2, oy = (size - cell * hero.height) / 2;
    auto* pixels = static_cast<uint32_t*>(surface->pixels);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int sx = (x - ox) / cell, sy = (y - oy) / cell;
            uint32_t argb = kGround;
            // Half-transparent letters, if a picture had any, would read as the ground.
            if (x >= ox && y >= oy && sx < hero.width && sy < hero.height) {
                const uint32_t rgba = hero.pixels[static_cast<size_t>(sy * hero.width + sx)];
                if ((rgba & 0xFF) == 0xFF) argb = 0xFF000000 | (rgba >> 8);
            }
            pixels[y * surface->pitch / 4 + x] = argb;
        }
    const std::string error = sdlfront::SavePng(surface, path);
    SDL_FreeSurface(surface);
    if (!error.empty()) std::fprintf(stderr, "drevan-icons: %s: %s\n", path.c_str(), error.c_str());
    return error.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: drevan-icons DIR\n");
        return 2;
    }
    auto hero = platform::ParseSprite(platform::SpriteText("hero"));
    if (!hero) {
        std::fprintf(stderr, "drevan-icons: the hero's picture: %s\n", hero.error().c_str());
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(argv[1], ec);
    for (int size : kSizes)
        if (Draw(*hero, size, std::string(argv[1]) + "/icon-" + std::to_string(size) + ".png") != 0) return 1;
    return 0;
}
