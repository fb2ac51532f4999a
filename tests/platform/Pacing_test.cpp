// When the window may sleep, and when a tree shows something new.
#include "platform/Pacing.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

using platform::Fingerprint;
using platform::UiObject;
using platform::WaitMs;

TEST(WindowPacing, WaitsOnlyAsLongAsNothingIsDue) {
    struct Case {
        const char* what;
        bool moving;
        double toCall;
        bool caret;
        uint32_t ticks;
        int wait;
    };
    const Case cases[] = {
        {"nothing moves or waits: until an event", false, -1, false, 0, -1},
        {"a moving picture: the modest pace", true, -1, false, 0, platform::kMovingMs},
        {"a call due soon", false, 0.1, false, 0, 100},
        {"a call due sooner than the next moving frame", true, 0.005, false, 0, 5},
        {"a call overdue runs at once", false, 0, false, 0, 0},
        {"a call far off: no longer than a frame's capped time", false, 30, false, 0, platform::kLongestWaitMs},
        {"a blinking caret: until it turns", false, -1, true, 1320, 180},
        {"caret and call: the earlier", false, 0.05, true, 1320, 50},
    };
    for (const Case& c : cases) EXPECT_EQ(WaitMs(c.moving, c.toCall, c.caret, c.ticks), c.wait) << c.what;
}

// A panel holding two labels.
struct Tree {
    Tree() {
        panel = &root.AddChild("Panel");
        label = &panel->AddChild("Label");
        label->text = "1";
        other = &panel->AddChild("Other");
    }
    uint64_t Print(const UiObject* focused = nullptr, bool caretOn = true) const {
        return Fingerprint(root, focused, caretOn);
    }
    UiObject root;
    UiObject* panel = nullptr;
    UiObject* label = nullptr;
    UiObject* other = nullptr;
};

TEST(TreeFingerprint, ChangesWithWhatIsShownOnly) {
    EXPECT_EQ(Tree().Print(), Tree().Print()) << "the same tree";
    const std::pair<const char*, std::function<void(Tree&)>> changes[] = {
        {"text", [](Tree& t) { t.label->text = "2"; }},
        {"bar fill", [](Tree& t) { t.label->fillAmount = 0.5f; }},
        {"position", [](Tree& t) { t.label->rect.x = 3; }},
        {"fade", [](Tree& t) { t.panel->groupAlpha = 0.5f; }},
        {"colour", [](Tree& t) { t.label->textColor.g = 0; }},
        {"picture", [](Tree& t) { t.label->sprite = "hero"; }},
        {"frame", [](Tree& t) { t.panel->frame = "frame-panel"; }},
        {"frame corners", [](Tree& t) { t.panel->frameInset = 3; }},
        {"shown", [](Tree& t) { t.panel->activeSelf = false; }},
        {"walking", [](Tree& t) { t.label->animFlags["isWalking"] = true; }},
        {"order", [](Tree& t) { t.label->SetAsLastSibling(); }},
        {"a new object", [](Tree& t) { t.panel->AddChild("More"); }},
    };
    const uint64_t before = Tree().Print();
    for (const auto& [what, change] : changes) {
        Tree t;
        change(t);
        EXPECT_NE(t.Print(), before) << what;
    }
    // A hidden timer still counts: the game is doing something, so time must go on.
    Tree hidden;
    hidden.panel->activeSelf = false;
    const uint64_t hiddenBefore = hidden.Print();
    hidden.label->text = "2";
    EXPECT_NE(hidden.Print(), hiddenBefore) << "a change under a hidden panel";
}

TEST(TreeFingerprint, CaretCountsOnlyWhenSomethingIsFocused) {
    Tree t;
    EXPECT_EQ(t.Print(nullptr, false), t.Print(nullptr, true));
    EXPECT_NE(t.Print(t.label, true), t.Print(t.label, false));
    EXPECT_NE(t.Print(t.label, false), t.Print()) << "focus moved";
    EXPECT_NE(t.Print(t.label, false), t.Print(t.other, false)) << "the keys moved the focus on";
}

TEST(WalkingPictures, OnlyShownOnesMove) {
    UiObject root;
    UiObject& panel = root.AddChild("Panel");
    UiObject& bg = panel.AddChild("Background");
    bg.animFlags["isWalking"] = true;
    EXPECT_FALSE(platform::Walking(root)) << "no picture";
    bg.sprite = "dungeon-bg";
    EXPECT_TRUE(platform::Walking(root));
    panel.activeSelf = false;
    EXPECT_FALSE(platform::Walking(root)) << "hidden";
    panel.activeSelf = true;
    panel.groupAlpha = 0;
    EXPECT_FALSE(platform::Walking(root)) << "faded out";
    panel.groupAlpha = 1;
    bg.animFlags["isWalking"] = false;
    EXPECT_FALSE(platform::Walking(root)) << "standing";
}

}  // namespace
