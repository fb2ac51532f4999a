#include <gtest/gtest.h>

#include "platform/RichText.h"

using namespace platform;

TEST(RichText, HexAndNamedColoursNestAndClose) {
    const Color white{255, 255, 255, 255};
    auto lines = ParseRichText("a<color=#5D8CFF>b<color=RED>c</color>d</color>e", white);
    ASSERT_EQ(lines.size(), 1u);
    const auto& runs = lines[0];
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_EQ(runs[1].color, (Color{0x5D, 0x8C, 0xFF, 255}));
    EXPECT_EQ(runs[2].color, (Color{255, 0, 0, 255}));
    EXPECT_EQ(runs[3].color, (Color{0x5D, 0x8C, 0xFF, 255}));
    EXPECT_EQ(runs[4].color, white);
}

TEST(RichText, EightDigitHexCarriesAlpha) {
    auto lines = ParseRichText("<color=#FF000080>x</color>", {});
    EXPECT_EQ(lines[0][0].color, (Color{255, 0, 0, 128}));
}

TEST(RichText, UnreadableTagsAreShownLiterally) {
    for (const char* text :
         {"<color=9537FF>Sanctuary:</color> cursed", "<b>bold</b>", "a < b", "<color=#12345>x", "</color>stray"}) {
        const std::string plain = StripRichText(text);
        EXPECT_NE(plain.find('<'), std::string::npos) << text;
    }
    EXPECT_EQ(StripRichText("<color=9537FF>Sanctuary:</color> x"), "<color=9537FF>Sanctuary:</color> x");
}

TEST(RichText, LineBreaksSplitLinesAndKeepColour) {
    auto lines = ParseRichText("<color=red>a\nb</color>", {});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1][0].text, "b");
    EXPECT_EQ(lines[1][0].color, (Color{255, 0, 0, 255}));
}
