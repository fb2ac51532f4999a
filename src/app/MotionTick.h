#pragma once
// What the small motions share. They only dress the screen: they run on the frame clock,
// draw any variation from the cosmetic source, and never change a label's text or anything
// the game reads back.
#include <algorithm>

#include "platform/Engine.h"

namespace motion {

inline constexpr float kPi = 3.14159265f;

// Counts `left` down by the frame's screen time, never below 0, and gives what is left.
inline float Tick(platform::Engine& engine, float& left) {
    left = std::max(0.0f, left - engine.clock.screenDeltaTime);
    return left;
}

}  // namespace motion
