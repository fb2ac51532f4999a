#pragma once
// Counts that grow with play (deaths, lives, floors) stop at their type's limits instead
// of wrapping: a file from elsewhere may already hold the largest value.
#include <cstdint>
#include <limits>

namespace platform {

inline void AddSaturating(int32_t& count, int32_t by) {
    int32_t sum;
    if (__builtin_add_overflow(count, by, &sum))
        sum = by > 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
    count = sum;
}

// A float from a file may lie far beyond an int: it stops at the limits, and NaN counts as 0.
inline int32_t SaturatingInt(float v) {
    if (v != v) return 0;
    if (v >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (v < -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

}  // namespace platform
