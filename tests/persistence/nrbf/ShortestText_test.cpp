/*
 * Checks ShortestText against std::to_chars for float and double, first on chosen edge values and
 * then on pseudo-random bit patterns. Both tests get the expected text from ToChars, so no
 * number's spelling is written out by hand.
 */
#include "persistence/nrbf/ShortestText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace nrbf {
namespace {

template <class F>
std::string ToChars(F v) {
    // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308,
    // so 64 leaves room.
    char buf[64];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

TEST(NrbfShortestText, MatchesToCharsOnEdgeValues) {
    const double doubles[] = {0.0,      -0.0,
                              1.0,      -1.5,
                              0.1,      100000.0,
                              1e15,     1e16,
                              1e21,     1e22,
                              123456.0, 1e-5,
                              1.5e-7,   0.001,
                              2.5e-4,   5e-324,
                              1e-310,   1e300,
                              3.14,     1e23,
                              9.5,      1234.56,
                              4.35e10,  1e100,
                              -7e-9,    std::numeric_limits<double>::max()};
    for (double v : doubles) EXPECT_EQ(ShortestText(v), ToChars(v)) << v;
    // 16777216 is 2^24, beyond which floats skip integers; 1e-45f rounds to the smallest subnormal
    // and 1.17549435e-38f is the smallest normal value.
    const float floats[] = {0.0f,    -0.0f,     0.1f,  1.0f / 3, 100.5f, 1e10f, 16777216.0f, 1e-45f,
                            3.4e38f, 123456.7f, 1e-3f, 2e7f,     0.3f,   5.0f,  1e6f,        1.17549435e-38f};
    for (float v : floats) EXPECT_EQ(ShortestText(v), ToChars(v)) << v;
}

TEST(NrbfShortestText, MatchesToCharsOnManyBitPatterns) {
    // The seed is fixed so a failure repeats, and nonzero because these shifts and xors would turn
    // zero into zero forever.
    uint64_t state = 0x9E3779B97F4A7C15ull;
    auto next = [&] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    for (int i = 0; i < 20000; ++i) {
        const uint64_t bits = next();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        if (std::isfinite(d)) {
            ASSERT_EQ(ShortestText(d), ToChars(d)) << bits;
        }
        // The low half of the same draw serves as the float's bits.
        const uint32_t low = static_cast<uint32_t>(bits);
        float f;
        std::memcpy(&f, &low, sizeof f);
        if (std::isfinite(f)) {
            ASSERT_EQ(ShortestText(f), ToChars(f)) << low;
        }
    }
}

}  // namespace
}  // namespace nrbf
