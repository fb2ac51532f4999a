// A label's text under the interface scale: smaller at once, larger as far as its box holds it.
#include <gtest/gtest.h>

#include <vector>

#include "platform/TextLayout.h"

namespace {

struct ScaleCase {
    const char* what;
    int size;
    float textScale;
    int largestThatFits;
    int drawn;
};

const ScaleCase kScales[] = {
    {"as laid out", 30, 1, 1000, 30},
    {"smaller, whatever the box", 40, 0.75f, 0, 30},
    {"never below the font's least", 9, 0.75f, 1000, 8},
    {"larger in a roomy box", 30, 2, 1000, 60},
    {"as large as the box holds", 30, 2, 46, 45},
    {"its own size in a full box", 30, 2, 29, 30},
};

TEST(ScaledTextSize, GrowsAsFarAsTheBoxHolds) {
    for (const ScaleCase& c : kScales) {
        SCOPED_TRACE(c.what);
        std::vector<int> tried;
        const int drawn = platform::ScaledTextSize(c.size, c.textScale, [&](int s) {
            tried.push_back(s);
            return s <= c.largestThatFits;
        });
        EXPECT_EQ(drawn, c.drawn);
        // Only a larger text is measured; a handful of tries at most.
        if (c.textScale <= 1) {
            EXPECT_TRUE(tried.empty());
        }
        EXPECT_LE(tried.size(), 8u);
    }
}

}  // namespace
