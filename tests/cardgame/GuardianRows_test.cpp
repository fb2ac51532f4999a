#include "cardgame/GuardianRows.h"

#include <gtest/gtest.h>

namespace {

// A saved guardian number comes from a file; out of range it reads the nearest row.
TEST(GuardianRows, ANumberOutOfRangeReadsTheNearestRow) {
    struct Case {
        int32_t g;
        int32_t row;
    };
    constexpr int32_t kLast = guardian::kCount - 1;
    const Case cases[] = {{guardian::kFirst, 0},         {guardian::kCount, kLast}, {0, 0}, {-7, 0},
                          {guardian::kCount + 1, kLast}, {1 << 30, kLast}};
    for (const Case& c : cases) EXPECT_EQ(&guardians::Row(c.g), &guardians::kRows[c.row]) << "guardian " << c.g;
}

}  // namespace
