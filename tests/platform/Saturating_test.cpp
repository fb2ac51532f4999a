#include "platform/Saturating.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(AddSaturating, StopsAtTheLimitsInsteadOfWrapping) {
    struct Case {
        int32_t count, by, expected;
    };
    const Case cases[] = {
        {3, 1, 4},        {kMax - 1, 1, kMax},  {kMax, 1, kMax},  {kMax, kMax, kMax}, {kMax, -1, kMax - 1},
        {kMin, -1, kMin}, {kMin + 1, -5, kMin}, {kMin, kMax, -1},
    };
    for (const Case& c : cases) {
        int32_t count = c.count;
        platform::AddSaturating(count, c.by);
        EXPECT_EQ(count, c.expected) << c.count << " + " << c.by;
    }
}

TEST(SaturatingInt, AFloatBeyondAnIntStopsAtItsLimits) {
    const struct {
        float v;
        int32_t expected;
    } cases[] = {
        {12.9f, 12},
        {-12.9f, -12},
        {1e30f, kMax},
        {-1e30f, kMin},
        {2147483648.0f, kMax},
        {-2147483648.0f, kMin},
        {std::numeric_limits<float>::infinity(), kMax},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::SaturatingInt(c.v), c.expected) << c.v;
}

}  // namespace
