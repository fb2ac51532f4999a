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

TEST(RichText, ColourValues) {
    const Color none{1, 2, 3, 4};
    const struct {
        const char* value;
        bool read;
        Color color;
    } cases[] = {
        {"#5D8CFF", true, {0x5D, 0x8C, 0xFF, 255}},
        {"9537FF", true, {0x95, 0x37, 0xFF, 255}},  // the "#" left out
        {"9537ff", true, {0x95, 0x37, 0xFF, 255}},
        {"FF000080", true, {255, 0, 0, 128}},
        {"'9537FF'", true, {0x95, 0x37, 0xFF, 255}},
        {"Red", true, {255, 0, 0, 255}},
        {"9537F", false, none},
        {"9537FFF", false, none},
        {"9537FF0", false, none},
        {"9537FG", false, none},
        {"9537FF800", false, none},
        {"#9537F", false, none},
        {"##9537FF", false, none},
        {"x9537FF", false, none},
        {"", false, none},
    };
    for (const auto& c : cases) {
        Color got = none;
        EXPECT_EQ(ParseColorValue(c.value, got), c.read) << c.value;
        EXPECT_EQ(got, c.color) << c.value;
    }
}

TEST(RichText, AColourWithoutItsHashIsNotShownAsText) {
    auto lines = ParseRichText("<color=9537FF>Sanctuary:</color> x", {});
    ASSERT_EQ(lines[0].size(), 2u);
    EXPECT_EQ(lines[0][0].text, "Sanctuary:");
    EXPECT_EQ(lines[0][0].color, (Color{0x95, 0x37, 0xFF, 255}));
    EXPECT_EQ(StripRichText("<color=9537FF>Sanctuary:</color> x"), "Sanctuary: x");
}

TEST(RichText, UnreadableTagsAreShownLiterally) {
    for (const char* text : {"<color=9537F>Sanctuary:</color> cursed", "<color=FACADE0>x", "<b>bold</b>", "a < b",
                             "<color=#12345>x", "</color>stray"}) {
        const std::string plain = StripRichText(text);
        EXPECT_NE(plain.find('<'), std::string::npos) << text;
    }
    EXPECT_EQ(StripRichText("<color=9537F>Sanctuary:</color> x"), "<color=9537F>Sanctuary:</color> x");
}

TEST(RichText, LineBreaksSplitLinesAndKeepColour) {
    auto lines = ParseRichText("<color=red>a\nb</color>", {});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1][0].text, "b");
    EXPECT_EQ(lines[1][0].color, (Color{255, 0, 0, 255}));
}
