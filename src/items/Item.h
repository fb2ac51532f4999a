#pragma once
// One catalogue entry. The id and the picture come with the scene; the texts are written
// from the text tables when the game scene starts.
#include <cstdint>
#include <string>

#include "platform/UiObject.h"

struct Item {
    int32_t id = 0;
    std::string name;
    std::string description;
    std::string description2;
    // The picture: a sprite id, drawn as a square of its colour until there is art.
    std::string img;
    platform::Color imgColor;
};
