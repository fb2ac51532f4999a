#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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

TEST(PointerInput, ACancelledPointerDropsNothingAndPressesNothing) {
    Board b;
    PointerInput in;
    // A drag that reached the slot, then the system took the finger away.
    in.Down(b.root, -300, 500);
    in.Move(b.root, 0, 500);
    in.Move(b.root, 300, 500);
    in.Cancel();
    in.Up(b.root, 300, 500);
    // A press on the button, cancelled before it is let go.
    in.Down(b.root, 0, 0);
    in.Cancel();
    in.Up(b.root, 0, 0);
    EXPECT_EQ(b.events, (std::vector<std::string>{"begin", "drag", "drag", "end"}));
    EXPECT_FALSE(in.Dragging());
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
    root.rect = {0, 0, 1080, 1920};
    int low = 0, high = 0;
    UiObject& close = root.AddChild("InventoryClose");
    close.rect = {0, 0, 100, 100};
    close.onClick.push_back([&] { ++low; });
    UiObject& hidden = root.AddChild("ShopClose");
    hidden.onClick.push_back([&] { ++high; });
    hidden.activeSelf = false;
    UiObject& page = root.AddChild("GuidePage");
    page.rect = {0, 0, 1080, 1920};
    page.raycastTarget = true;
    page.activeSelf = false;
    PointerInput in;
    EXPECT_TRUE(in.Escape(root));
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 0);
    // Under a page without a cross, and with no close button shown, Escape is left to the caller.
    page.activeSelf = true;
    EXPECT_FALSE(in.Escape(root));
    page.activeSelf = false;
    close.activeSelf = false;
    EXPECT_FALSE(in.Escape(root));
    EXPECT_EQ(low, 1);
}

namespace {
// An item that can be held and dragged, a drop target beside it and a hidden one.
struct HoldBoard {
    UiObject root{"root"};
    UiObject& item;
    UiObject& slot;
    UiObject& hidden;
    std::vector<std::string> events;
    std::vector<const UiObject*> over;
    HoldBoard() : item(root.AddChild("Item")), slot(root.AddChild("Slot")), hidden(root.AddChild("Hidden")) {
        root.rect = {0, 0, 1080, 1920};
        item.rect = {-300, 500, 100, 100};
        item.onBeginDrag = [this] { events.push_back("begin"); };
        item.onEndDrag = [this] { events.push_back("end"); };
        item.onHold = [this] { events.push_back("hold"); };
        item.onHoldEnd = [this] { events.push_back("hold end"); };
        item.onDragOver = [this](UiObject* target) { over.push_back(target); };
        slot.rect = {300, 500, 120, 120};
        slot.onDrop = [this](UiObject&) { events.push_back("drop"); };
        hidden.rect = {0, -500, 120, 120};
        hidden.onDrop = [this](UiObject&) { events.push_back("drop hidden"); };
        hidden.activeSelf = false;
    }
};
}  // namespace

TEST(PointerHold, APressHeldStillOnAnItemIsHeldOnceAndEndsWhenLetGoOrDragged) {
    constexpr float kHold = PointerInput::kHoldSeconds;
    struct Case {
        const char* name;
        std::vector<float> frames;  // frame times while the press waits
        bool dragAfter;             // the pointer then moves far, instead of being let go
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"too short", {kHold / 2, kHold / 4}, false, {}},
        {"held over frames", {kHold / 2, kHold / 2, kHold}, false, {"hold", "hold end"}},
        {"held in one long frame", {2 * kHold}, false, {"hold", "hold end"}},
        {"held, then dragged", {kHold}, true, {"hold", "hold end", "begin", "end"}},
        {"dragged before the hold", {kHold / 2}, true, {"begin", "end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HoldBoard b;
        PointerInput in;
        in.Down(b.root, -300, 500);
        in.Move(b.root, -296, 503);  // a finger's tremble keeps the hold waiting
        for (float seconds : c.frames) in.Advance(seconds);
        if (c.dragAfter) {
            in.Move(b.root, 0, 500);
            in.Advance(kHold);  // a drag is never held
        }
        in.Up(b.root, 0, 0);
        in.Advance(kHold);  // nor is a released press
        EXPECT_EQ(b.events, c.events);
    }
}

TEST(PointerHold, TheWindowIsToldWhenTheWaitingPressWillBeHeld) {
    HoldBoard b;
    PointerInput in;
    EXPECT_LT(in.SecondsToHold(), 0);
    in.Down(b.root, 300, 500);  // the slot takes no holds
    EXPECT_LT(in.SecondsToHold(), 0);
    in.Up(b.root, 300, 500);
    in.Down(b.root, -300, 500);
    EXPECT_FLOAT_EQ(in.SecondsToHold(), PointerInput::kHoldSeconds);
    in.Advance(0.2f);
    EXPECT_FLOAT_EQ(in.SecondsToHold(), PointerInput::kHoldSeconds - 0.2f);
    in.Advance(PointerInput::kHoldSeconds);
    EXPECT_LT(in.SecondsToHold(), 0);  // held: nothing more to wait for
}

TEST(PointerHold, AMouseRestingOnAnItemHoldsItUntilItMovesOff) {
    constexpr float kHold = PointerInput::kHoldSeconds;
    struct Case {
        const char* name;
        std::function<void(HoldBoard&, PointerInput&)> then;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"resting", [](HoldBoard&, PointerInput& in) { in.Advance(kHold); }, {"hold"}},
        {"moved off",
         [](HoldBoard& b, PointerInput& in) { in.Advance(kHold), in.Move(b.root, 0, 0); },
         {"hold", "hold end"}},
        {"moved on it, then resting",
         [](HoldBoard& b, PointerInput& in) {
             in.Advance(kHold / 2), in.Move(b.root, -280, 510), in.Advance(kHold / 2);
         },
         {"hold"}},
        {"passing over", [](HoldBoard& b, PointerInput& in) { in.Move(b.root, 0, 0), in.Advance(kHold); }, {}},
        {"pressed",
         [](HoldBoard& b, PointerInput& in) { in.Advance(kHold), in.Down(b.root, -300, 500); },
         {"hold", "hold end"}},
        {"moved on a drop target",
         [](HoldBoard& b, PointerInput& in) { in.Move(b.root, 300, 500), in.Advance(kHold); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HoldBoard b;
        PointerInput in;
        in.Move(b.root, -300, 500);
        c.then(b, in);
        EXPECT_EQ(b.events, c.events);
    }
}

TEST(PointerHold, AnItemHiddenWhilePressedIsNotHeld) {
    HoldBoard b;
    PointerInput in;
    in.Down(b.root, -300, 500);
    b.item.activeSelf = false;
    in.Advance(PointerInput::kHoldSeconds);
    in.Up(b.root, -300, 500);
    EXPECT_TRUE(b.events.empty());
}

TEST(PointerDragOver, TheDraggedItemIsToldTheTargetTheDropWouldReach) {
    HoldBoard b;
    PointerInput in;
    in.Down(b.root, -300, 500);
    in.Move(b.root, -300, 0);    // over nothing
    in.Move(b.root, 0, -500);    // over a hidden target: no drop reaches it
    in.Move(b.root, 330, 530);   // over the slot
    in.Move(b.root, -300, 500);  // over the item's own place: nothing there takes drops
    in.Move(b.root, 300, 500);
    EXPECT_EQ(b.over, (std::vector<const UiObject*>{nullptr, nullptr, &b.slot, nullptr, &b.slot}));
    EXPECT_EQ(platform::DropTarget(b.root, 300, 500, b.item), &b.slot);
    in.Up(b.root, 300, 500);
    EXPECT_EQ(b.events, (std::vector<std::string>{"begin", "drop", "end"}));
}

// A finger is wider than a small button: a press just beside it still takes it, unless
// something covers it or the press lands on something of its own.
TEST(PointerFinger, APressBesideASmallButtonTakesItWhereNothingElseDoes) {
    struct Case {
        const char* what;
        float least, x, y;
        bool cover;
        bool clicks;
    };
    // The button is 200 x 100 at the centre: its edges at x 100 and y 50.
    const Case cases[] = {
        {"a mouse takes only the box", 0, 0, 70, false, false},
        {"a finger's least target reaches past a short side", 126, 0, 62, false, true},
        {"but not further than that", 126, 0, 64, false, false},
        {"a long side is already wide enough", 126, 110, 0, false, false},
        {"nothing under a covering panel", 126, 0, 62, true, false},
    };
    for (const Case& c : cases) {
        Board b;
        b.cover.activeSelf = c.cover;
        PointerInput in;
        in.minHitSize = c.least;
        in.Down(b.root, c.x, c.y);
        in.Up(b.root, c.x, c.y);
        EXPECT_EQ(!b.events.empty(), c.clicks) << c.what;
    }
}
