// Built objects take their frames from the rows, buttons and panels framed unless told.
#include "scenes/Layout.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/Sprite.h"

namespace {

using scenes::Kind;
using scenes::Row;

TEST(LayoutFrames, ButtonsAndPanelsAreFramedByDefault) {
    struct Case {
        Row row;
        std::string frame;
    };
    const Case cases[] = {
        {{.name = "PlayButton", .kind = Kind::Button, .caption = "PlayText"}, scenes::kButtonFrame},
        {{.name = "EatButton", .kind = Kind::Panel}, scenes::kButtonFrame},
        {{.name = "InventoryClose", .kind = Kind::Picture}, scenes::kButtonFrame},
        {{.name = "ShopPanel", .kind = Kind::Panel}, scenes::kPanelFrame},
        {{.name = "DeathBox", .kind = Kind::Panel}, scenes::kPanelFrame},
        {{.name = "TopBar", .kind = Kind::Panel}, ""},
        {{.name = "ScoreBox", .kind = Kind::Label}, ""},
        {{.name = "PanelTitle", .kind = Kind::Panel}, ""},
        {{.name = "SmallButton", .kind = Kind::Button, .frame = "frame-panel", .caption = "SmallText"}, "frame-panel"},
    };
    for (const auto& c : cases) {
        platform::UiObject root;
        const Row rows[] = {c.row};
        scenes::Build(root, rows);
        const std::string name(c.row.name);
        EXPECT_EQ(scenes::Object(root, name).frame, c.frame) << name;
    }
    EXPECT_FALSE(platform::SpriteText(scenes::kButtonFrame).empty());
    EXPECT_FALSE(platform::SpriteText(scenes::kPanelFrame).empty());
}

// A name made up at run time is kept by the row, however the rows are copied, as the
// evolution tree's are; a literal's row holds only the literal.
TEST(LayoutWords, AMadeUpNameOutlivesWhatItWasMadeFrom) {
    std::vector<Row> rows;
    {
        std::string node = "EvoNode";
        node += std::to_string(7);
        rows.push_back({.name = node, .kind = Kind::Button, .caption = node + "Text"});
        rows.push_back({.name = node + "Cost", .parent = node, .kind = Kind::Label, .text = "100"});
    }
    const std::vector<Row> copied = rows;
    rows.clear();
    platform::UiObject root;
    scenes::Build(root, copied);
    EXPECT_EQ(scenes::Object(root, "EvoNode7Text").parent(), &scenes::Object(root, "EvoNode7"));
    EXPECT_EQ(scenes::Object(root, "EvoNode7Cost").parent(), &scenes::Object(root, "EvoNode7"));
    EXPECT_EQ(scenes::Object(root, "EvoNode7Cost").text, "100");
}

}  // namespace
