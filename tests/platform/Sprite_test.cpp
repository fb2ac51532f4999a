#include "platform/Sprite.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Embedded.h"

namespace {

using platform::ParseSprite;

TEST(Sprite, ReadsPaletteAndRows) {
    auto image = ParseSprite("# two by two\nK #102030\n. transparent\nw #FFFFFF80\n=\nK.\nwK\n");
    ASSERT_TRUE(image) << image.error();
    EXPECT_EQ(image->width, 2);
    EXPECT_EQ(image->height, 2);
    EXPECT_EQ(image->pixels, (std::vector<uint32_t>{0x102030FF, 0, 0xFFFFFF80, 0x102030FF}));
}

TEST(Sprite, RejectsBrokenPictures) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"K #102030\n", "no '=' line"},
        {"K #102030\n=\n", "no rows"},
        {"K #10203\n=\nK\n", "cannot read the colour"},
        {"K red\n=\nK\n", "cannot read the colour"},
        {"K #102030\n=\nKK\nK\n", "line 4: rows differ"},
        {"K #102030\n=\nKx\n", "'x' is not in the palette"},
        {"K#102030\n=\nK\n", "a palette line"},
    };
    for (const auto& c : cases) {
        auto image = ParseSprite(c.text);
        ASSERT_FALSE(image) << c.text;
        EXPECT_NE(image.error().find(c.message), std::string::npos) << c.text << " gave: " << image.error();
    }
}

TEST(Sprite, EveryShippedPictureReads) {
    int pictures = 0;
    for (std::string_view path : platform::EmbeddedFiles()) {
        if (!path.starts_with("sprites/")) continue;
        ++pictures;
        auto image = ParseSprite(platform::EmbeddedFile(path));
        EXPECT_TRUE(image) << path << ": " << (image ? "" : image.error());
        std::string_view id = path.substr(8, path.size() - 8 - 4);
        EXPECT_FALSE(platform::SpriteText(id).empty()) << path << " is not reachable by its id";
    }
    EXPECT_GT(pictures, 0);
}

TEST(Sprite, IdsCannotReachOutsideTheirFolder) {
    EXPECT_TRUE(platform::SpriteText("../text/en_US").empty());
    EXPECT_TRUE(platform::SpriteText("").empty());
    EXPECT_TRUE(platform::SpriteText("no-such-picture").empty());
}

}  // namespace
