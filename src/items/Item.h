#pragma once
// One catalogue entry. The id and the picture come with the scene; the texts are written
// from the text tables when the game scene starts.
#include <cstdint>
#include <string>

struct Item {
    int32_t id = 0;
    std::string name;
    std::string description;
    std::string description2;
    // The picture's sprite id.
    std::string img;
};
