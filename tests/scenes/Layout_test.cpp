// Built objects take their frames from the rows, buttons and panels framed unless told.
#include "scenes/Layout.h"

#include <gtest/gtest.h>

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

}  // namespace
