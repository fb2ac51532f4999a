#pragma once
// Pictures kept as text: a palette of letters, then a grid of those letters, one row per
// line. data/sprites/<id>.txt holds the picture of sprite id <id>.
//
//   # a comment
//   K #1A1A1A        letter, colour (#RRGGBB or #RRGGBBAA)
//   . transparent
//   =                end of the palette
//   .KK.
//   K..K
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Result.h"

namespace platform {

struct SpriteImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0xRRGGBBAA, row by row from the top
};

// Every row must have the same length and use only palette letters.
Result<SpriteImage> ParseSprite(std::string_view text);

// The embedded text of a sprite id; empty when the picture does not exist.
std::string_view SpriteText(std::string_view id);

}  // namespace platform
