#include <gtest/gtest.h>

#include <algorithm>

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

TEST(RichText, ContrastRunsFromOneForEqualColoursToTwentyOne) {
    const Color white{255, 255, 255, 255}, black{0, 0, 0, 255};
    EXPECT_NEAR(ContrastRatio(white, black), 21, 0.01);
    EXPECT_NEAR(ContrastRatio(black, white), 21, 0.01);
    EXPECT_NEAR(ContrastRatio({118, 112, 124, 255}, {118, 112, 124, 0}), 1, 1e-6);
    // Pure red on black: 5.25.
    EXPECT_NEAR(ContrastRatio({255, 0, 0, 255}, black), 5.25, 0.01);
}

TEST(RichText, LiftingMovesAColourOnlyAsFarAsItNeeds) {
    const Color dark{24, 22, 30, 255}, light{230, 230, 230, 255};
    const struct {
        Color color, backdrop;
        bool kept;
    } cases[] = {
        {{255, 186, 0, 255}, dark, true},    // evil's gold reads already
        {{0, 0, 255, 200}, dark, false},     // pure blue: lightened, its alpha kept
        {{0, 0, 0, 255}, dark, false},       // black text on the dark log
        {{255, 255, 0, 255}, light, false},  // yellow on a light fill: darkened
        {{128, 128, 128, 255}, {128, 128, 128, 255}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.color.r) << ',' << int(c.color.g) << ',' << int(c.color.b));
        const Color lifted = LiftToContrast(c.color, c.backdrop, 4.5f);
        EXPECT_GE(ContrastRatio(lifted, c.backdrop), 4.5f);
        EXPECT_EQ(lifted == c.color, c.kept);
        EXPECT_EQ(lifted.a, c.color.a);
        if (c.kept) continue;
        // Only as far as needed: a colour a little nearer the original falls short.
        const bool darker = lifted.r + lifted.g + lifted.b < c.color.r + c.color.g + c.color.b;
        const auto back = [&](uint8_t to, uint8_t from) {
            return static_cast<uint8_t>(darker ? std::min(to + 2, int{from}) : std::max(to - 2, int{from}));
        };
        const Color nearer{back(lifted.r, c.color.r), back(lifted.g, c.color.g), back(lifted.b, c.color.b), 255};
        EXPECT_LT(ContrastRatio(nearer, c.backdrop), 4.5f);
    }
}
