#pragma once
// A number as the fewest digits that read back as the same value, in the shorter of the
// plain and the exponent form (plain when they tie): the text std::to_chars writes, built
// from printf so every standard library gives it.
#include <string>

namespace nrbf {

std::string ShortestText(float v);
std::string ShortestText(double v);

}  // namespace nrbf
