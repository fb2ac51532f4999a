#pragma once
// Writes a canvas to a PNG quickly rather than small: a screenshot is taken to be looked at
// now, not archived.
#include <SDL.h>

#include <string>

namespace sdlfront {

// `surface` is ARGB8888 and opaque. Gives an empty string, or why the file was not written.
std::string SavePng(SDL_Surface* surface, const std::string& path);

}  // namespace sdlfront
