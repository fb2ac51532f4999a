// The game controller: a press once per button, a held direction again and again, the stick
// leaning into a direction; its buttons doing what the keys do, the shoulders stepping through
// the panels, and an item carried as with the keys.
#include "app/Gamepad.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "items/DropFixture.h"
#include "items/Inventory.h"
#include "platform/PointerInput.h"
#include "run/RunFixture.h"

namespace {

using platform::PointerInput;
using platform::UiObject;
using enum PadButton;

struct Step {
    const char* what;
    std::function<void(Gamepad&)> act;
    std::vector<PadButton> presses;
};

TEST(Gamepad, PressesOnceRepeatsAHeldDirectionAndReadsTheStick) {
    const float lean = Gamepad::kLean + 0.1f, between = (Gamepad::kLean + Gamepad::kCentre) / 2;
    const Step steps[] = {
        {"A down", [](Gamepad& p) { p.Button(A, true); }, {A}},
        {"A held", [](Gamepad& p) { p.Advance(2); }, {}},
        {"A up", [](Gamepad& p) { p.Button(A, false); }, {}},
        {"the pad down", [](Gamepad& p) { p.Button(Down, true); }, {Down}},
        {"not yet again", [](Gamepad& p) { p.Advance(Gamepad::kRepeatAfter - 0.01f); }, {}},
        {"again", [](Gamepad& p) { p.Advance(0.02f); }, {Down}},
        {"and again, twice", [](Gamepad& p) { p.Advance(2 * Gamepad::kRepeatEvery); }, {Down, Down}},
        {"let go", [](Gamepad& p) { p.Button(Down, false); }, {}},
        {"no more", [](Gamepad& p) { p.Advance(2); }, {}},
        {"the stick leans right", [=](Gamepad& p) { p.Stick(lean, 0.2f); }, {Right}},
        {"leaning on", [=](Gamepad& p) { p.Stick(lean + 0.2f, 0.1f); }, {}},
        {"half back, still leaning", [=](Gamepad& p) { p.Stick(between, 0); }, {}},
        {"held, again", [](Gamepad& p) { p.Advance(Gamepad::kRepeatAfter); }, {Right}},
        {"the middle", [](Gamepad& p) { p.Stick(0.1f, 0); }, {}},
        {"a little is nothing", [=](Gamepad& p) { p.Stick(0, -between); }, {}},
        {"up, y up", [=](Gamepad& p) { p.Stick(0.2f, lean); }, {Up}},
        {"turned left at once", [=](Gamepad& p) { p.Stick(-lean - 0.3f, lean); }, {Left}},
    };
    Gamepad pad;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act(pad);
        EXPECT_EQ(pad.TakePresses(), s.presses);
    }
    EXPECT_GT(pad.SecondsToRepeat(), 0) << "the stick still leans";
    pad.Stick(0, 0);
    EXPECT_LT(pad.SecondsToRepeat(), 0);
}

class PadPlay : public RunFixture {
protected:
    void Start() {
        StartRun({way::kGoAhead, way::kSanctuary, way::kGoAhead});
        h.Object("TutorialPanel").activeSelf = false;
    }
    bool Press(PadButton b) { return Gamepad::Press(h.Scene().root, b, keys, input); }
    bool Shown(const std::string& name) { return h.Object(name).ActiveInHierarchy(); }
    KeyBindings keys;
    PointerInput input;
};

TEST_F(PadPlay, TheShouldersStepThroughThePanelsAndBCloses) {
    Start();
    const std::pair<PadButton, const char*> steps[] = {
        {RightShoulder, "InventoryPanel"}, {RightShoulder, "CharacterPanel"}, {LeftShoulder, "InventoryPanel"},
        {LeftShoulder, "InfoPanel"},       {RightShoulder, "InventoryPanel"},
    };
    const char* panels[] = {"InventoryPanel", "CharacterPanel", "EvolutionPanel",
                            "ShopPanel",      "NotesPanel",     "InfoPanel"};
    for (const auto& [button, open] : steps) {
        SCOPED_TRACE(open);
        ASSERT_TRUE(Press(button));
        for (const char* panel : panels) EXPECT_EQ(Shown(panel), panel == std::string(open)) << panel;
    }
    ASSERT_TRUE(Press(B));
    for (const char* panel : panels) EXPECT_FALSE(Shown(panel)) << panel;
    // Under the guide's page no panel opens.
    h.Object("TutorialPanel").activeSelf = true;
    EXPECT_FALSE(Press(RightShoulder));
    EXPECT_FALSE(Shown("InventoryPanel"));
}

TEST_F(PadPlay, StartPausesOverAPanelAndGoesOnAgain) {
    Start();
    ASSERT_TRUE(Press(RightShoulder));
    ASSERT_TRUE(Press(PadButton::Start));
    EXPECT_TRUE(Shown("PausePanel"));
    EXPECT_TRUE(h.Engine().Paused());
    ASSERT_TRUE(Press(PadButton::Start));
    EXPECT_FALSE(Shown("PausePanel"));
    EXPECT_TRUE(Shown("InventoryPanel"));
}

// Three ways: the pad walks to the one on the right and A takes it; X is the main button.
TEST_F(PadPlay, ThePadChoosesAWayAndATakesIt) {
    Start();
    ASSERT_TRUE(Shown("Button2"));
    std::string taken;
    for (const char* way : {"Button1", "Button2", "Button3"}) h.Object(way).onClick = {[&taken, way] { taken = way; }};
    EXPECT_FALSE(Press(X)) << "three ways: none is the main button";
    float x1, y1, x2, y2;
    h.Object("Button1").WorldCenter(x1, y1);
    h.Object("Button2").WorldCenter(x2, y2);
    ASSERT_LT(x1, x2);
    // The first push goes from the middle of the screen: down to the third way, below it.
    ASSERT_TRUE(Press(Down));
    EXPECT_EQ(keys.Focused(h.Scene().root), &h.Object("Button3"));
    // From the first way, right to the second.
    ASSERT_TRUE(Press(Y));
    while (keys.Focused(h.Scene().root) != &h.Object("Button1")) ASSERT_TRUE(Press(Y));
    ASSERT_TRUE(Press(Right));
    EXPECT_EQ(keys.Focused(h.Scene().root), &h.Object("Button2"));
    ASSERT_TRUE(Press(A));
    EXPECT_EQ(taken, "Button2");
}

class PadCarry : public DropFixture {
protected:
    void SetUp() override {
        DropFixture::SetUp();
        h.Object("TutorialPanel").activeSelf = false;
    }
    bool Press(PadButton b) { return Gamepad::Press(h.Scene().root, b, keys, input); }
    KeyBindings keys;
    PointerInput input;
};

// An item lifted with A rides with the pad from place to place and lands where A lets it go;
// B puts it back.
TEST_F(PadCarry, AnItemIsCarriedWithThePadAndLetGoWithA) {
    UIItem& sword = Add(item::kSword, 10);
    const int from = sword.CurrentSlot;
    UiObject& root = h.Scene().root;
    ASSERT_TRUE(Press(RightShoulder));
    for (int i = 0; i < 60 && keys.Focused(root) != &sword.Object(); ++i) ASSERT_TRUE(Press(Y));
    ASSERT_EQ(keys.Focused(root), &sword.Object());

    ASSERT_TRUE(Press(A));
    ASSERT_TRUE(input.Dragging());
    ASSERT_TRUE(Press(Right));
    ASSERT_NE(keys.Focused(root), nullptr);
    EXPECT_TRUE(keys.Focused(root)->onDrop) << "only places it could land on";
    ASSERT_TRUE(Press(B));
    EXPECT_FALSE(input.Dragging());
    EXPECT_EQ(sword.CurrentSlot, from);

    for (int i = 0; i < 60 && keys.Focused(root) != &sword.Object(); ++i) ASSERT_TRUE(Press(Y));
    ASSERT_TRUE(Press(A));
    // To the slot on its right, as the bag shows them.
    float sx, sy;
    Inv->ISlots[from]->Object().WorldCenter(sx, sy);
    ASSERT_TRUE(Press(Right));
    UiObject* place = keys.Focused(root);
    ASSERT_NE(place, nullptr);
    float px, py;
    place->WorldCenter(px, py);
    EXPECT_GT(px, sx);
    EXPECT_NEAR(py, sy, 1) << "the same row";
    ASSERT_TRUE(Press(A));
    EXPECT_FALSE(input.Dragging());
    EXPECT_NE(sword.CurrentSlot, from);
    EXPECT_EQ(sword.Object().parent(), place);
}

}  // namespace
