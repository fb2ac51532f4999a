#include <gtest/gtest.h>

#include "platform/NumberFormat.h"

using namespace platform;

TEST(NumberFormat, WholeNumbersRoundHalvesToEven) {
    const struct {
        double in;
        const char* whole;
        const char* hash;
    } cases[] = {
        {2.5, "2", "2"},
        {3.5, "4", "4"},
        {0.0, "0", ""},
        {0.4, "0", ""},
        {0.5, "0", ""},
        {1.5, "2", "2"},
        {-2.5, "-2", "-2"},
        {-0.4, "0", ""},
        {12.5, "12", "12"},
        {13.5, "14", "14"},
        {1234567.0, "1234567", "1234567"},
        // Either side of the 64-bit integers, and a float's large whole values.
        {-9007199254740993.0, "-9007199254740992", "-9007199254740992"},
        {9.1e18, "9100000000000000000", "9100000000000000000"},
        {1e19, "10000000000000000000", "10000000000000000000"},
        {-3.4028234663852886e38, "-340282346638528859811704183484516925440",
         "-340282346638528859811704183484516925440"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatWhole(c.in), c.whole) << c.in;
        EXPECT_EQ(FormatHash(c.in), c.hash) << c.in;
    }
}

TEST(NumberFormat, OneDecimalPatternDropsTrailingZero) {
    const struct {
        double in;
        const char* out;
    } cases[] = {{2.0, "2"}, {2.25, "2.2"}, {1.04, "1"}, {3.96, "4"}, {3.14159, "3.1"}, {1.5, "1.5"}};
    for (const auto& c : cases) EXPECT_EQ(FormatHashDot(c.in), c.out) << c.in;
}
