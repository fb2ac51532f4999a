#include "frontend/sdl/Png.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace sdlfront {

namespace {

// libpng reports errors by longjmp; nothing with a destructor lives in this frame.
bool Write(FILE* file, SDL_Surface* surface, png_bytep* rows, char* why, size_t whySize) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        std::snprintf(why, whySize, "out of memory");
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::snprintf(why, whySize, "%s", std::strerror(errno ? errno : EIO));
        return false;
    }
    png_init_io(png, file);
    png_set_compression_level(png, 1);
    // Flat pixel art repeats itself as it stands, across a run and down from the row above:
    // the fastest matching finds it unfiltered, and a filter would only cost a pass per row.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(surface->w), static_cast<png_uint_32>(surface->h), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // ARGB8888 lies in memory as B, G, R, A on this machine's byte order.
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::string SavePng(SDL_Surface* surface, const std::string& path) {
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "the rows are handed to libpng as B, G, R, A");
    if (SDL_LockSurface(surface) != 0) return SDL_GetError();
    std::vector<png_bytep> rows(static_cast<size_t>(surface->h));
    for (int y = 0; y < surface->h; ++y) rows[y] = static_cast<png_bytep>(surface->pixels) + y * surface->pitch;
    std::string error;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = std::strerror(errno);
    } else {
        char why[128] = "";
        errno = 0;
        const bool written = Write(file, surface, rows.data(), why, sizeof why);
        if (std::fclose(file) != 0 && written) error = std::strerror(errno);
        if (!written) error = why;
        if (!error.empty()) std::remove(path.c_str());  // no half-written picture left behind
    }
    SDL_UnlockSurface(surface);
    return error;
}

}  // namespace sdlfront
