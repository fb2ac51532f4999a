#pragma once
// How the game writes numbers: whole numbers with halves to the even neighbour, the "#"
// pattern (empty for 0) and the "#.#" pattern (at most one decimal, '.' as separator).
#include <cstdint>
#include <string>

namespace platform {

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double v);
// The rounded value in decimal without separators.
std::string FormatWhole(double v);
// "#": the rounded value, empty when it rounds to 0.
std::string FormatHash(double v);
// "#.#": at most one decimal, no trailing zero (2.0 -> "2", 2.25 -> "2.2", 0 -> "0").
std::string FormatHashDot(double v);

}  // namespace platform
