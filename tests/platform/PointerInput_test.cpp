#include <gtest/gtest.h>

#include "platform/PointerInput.h"

using platform::PointerInput;
using platform::UiObject;

namespace {
struct Board {
    UiObject root{"root"};
    UiObject& button;
    UiObject& cover;
    UiObject& item;
    UiObject& slot;
    std::vector<std::string> events;
    Board()
        : button(root.AddChild("Button")),
          cover(root.AddChild("Cover")),
          item(root.AddChild("Item")),
          slot(root.AddChild("Slot")) {
        root.rect = {0, 0, 1080, 1920};
        button.rect = {0, 0, 200, 100};
        button.onClick.push_back([this] { events.push_back("click"); });
        cover.rect = {0, 0, 1080, 1920};
        cover.raycastTarget = true;
        cover.activeSelf = false;
        item.rect = {-300, 500, 100, 100};
        item.onBeginDrag = [this] { events.push_back("begin"); };
        item.onDrag = [this](float, float) { events.push_back("drag"); };
        item.onEndDrag = [this] { events.push_back("end"); };
        slot.rect = {300, 500, 120, 120};
        slot.onDrop = [this](UiObject& d) { events.push_back("drop " + d.name); };
    }
};
}  // namespace

TEST(PointerInput, PressAndReleaseOnAButtonClicksIt) {
    Board b;
    PointerInput in;
    in.Down(b.root, 10, 10);
    in.Up(b.root, 12, 8);
    in.Down(b.root, 10, 10);
    in.Up(b.root, 400, 400);  // released elsewhere: no click
    EXPECT_EQ(b.events, (std::vector<std::string>{"click"}));
}

TEST(PointerInput, ACoveringPanelBlocksWhatIsBeneath) {
    Board b;
    b.cover.activeSelf = true;
    PointerInput in;
    in.Down(b.root, 0, 0);
    in.Up(b.root, 0, 0);
    EXPECT_TRUE(b.events.empty());
    EXPECT_EQ(platform::HitTest(b.root, 0, 0), &b.cover);
}

TEST(PointerInput, DragMovesPastThresholdAndDropsOnTheTargetUnderThePointer) {
    Board b;
    PointerInput in;
    in.Down(b.root, -300, 500);
    in.Move(b.root, -295, 500);  // below the threshold: still a press
    EXPECT_TRUE(b.events.empty());
    in.Move(b.root, 0, 500);
    in.Move(b.root, 300, 500);
    in.Up(b.root, 300, 500);
    EXPECT_EQ(b.events, (std::vector<std::string>{"begin", "drag", "drag", "drop Item", "end"}));
}

TEST(PointerInput, DropOutsideAnyTargetStillEndsTheDrag) {
    Board b;
    PointerInput in;
    in.Down(b.root, -300, 500);
    in.Move(b.root, -300, 0);
    in.Up(b.root, -300, -600);
    EXPECT_EQ(b.events, (std::vector<std::string>{"begin", "drag", "end"}));
}

TEST(PointerInput, TextGoesToTheFocusedFieldAndEnterEndsTheEdit) {
    UiObject root("root");
    root.rect = {0, 0, 1080, 1920};
    UiObject& field = root.AddChild("Name");
    field.rect = {0, 0, 400, 80};
    field.isInputField = true;
    std::string edited = "-";
    field.onEndEdit = [&](const std::string& t) { edited = t; };
    PointerInput in;
    in.Text("ignored");
    in.Down(root, 0, 0);
    in.Up(root, 0, 0);
    in.Text("Bo");
    in.Text("ne");
    in.Backspace();
    in.Enter();
    EXPECT_EQ(field.text, "Bon");
    EXPECT_EQ(edited, "Bon");
    EXPECT_EQ(in.Focused(), nullptr);
}

TEST(PointerInput, EscapePressesTheTopmostShownCloseButton) {
    UiObject root("root");
    int low = 0, high = 0;
    root.AddChild("InventoryClose").onClick.push_back([&] { ++low; });
    UiObject& hidden = root.AddChild("ShopClose");
    hidden.onClick.push_back([&] { ++high; });
    hidden.activeSelf = false;
    PointerInput in;
    EXPECT_TRUE(in.Escape(root));
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 0);
    // With no close button shown, Escape is left to the caller.
    root.Find("InventoryClose")->activeSelf = false;
    EXPECT_FALSE(in.Escape(root));
}

// A key's button is pressed only where a click would reach it.
TEST(PointerInput, KeyPressesAButtonOnlyWhereAClickReachesIt) {
    UiObject root("root");
    root.rect = {0, 0, 1000, 1000};
    int presses = 0;
    UiObject& button = root.AddChild("PauseButton");
    button.rect = {-400, 400, 80, 80};
    button.onClick.push_back([&] { ++presses; });
    button.AddChild("Icon").rect = {0, 0, 60, 60};
    UiObject& panel = root.AddChild("Panel");
    panel.rect = {0, 0, 1000, 1000};
    panel.raycastTarget = true;
    EXPECT_FALSE(platform::PressWhereShown(root, "PauseButton")) << "pressed under a covering panel";
    panel.activeSelf = false;
    EXPECT_TRUE(platform::PressWhereShown(root, "PauseButton"));
    button.activeSelf = false;
    EXPECT_FALSE(platform::PressWhereShown(root, "PauseButton"));
    EXPECT_FALSE(platform::PressWhereShown(root, "NoSuchButton"));
    EXPECT_EQ(presses, 1);
}
