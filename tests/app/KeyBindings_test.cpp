// The keys: each presses the button a pointer would, never one hidden or covered; Tab walks
// an outlined focus through what can be pressed; a field being edited keeps its letters.
#include "app/KeyBindings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "items/DropFixture.h"
#include "items/Inventory.h"
#include "platform/PointerInput.h"
#include "run/RunFixture.h"
#include "shell/LManager.h"
#include "support/Harness.h"
#include "support/Layout.h"

namespace {

using platform::PointerInput;
using platform::UiObject;

void ForEachButton(UiObject& o, const std::function<void(UiObject&)>& f) {
    if (o.IsButton()) f(o);
    for (auto& child : o.children()) ForEachButton(*child, f);
}

struct KeyCase {
    const char* what;
    std::vector<std::string> shown;  // besides the screen with no round going on
    Key key;
    const char* pressed;                   // empty: nothing
    std::vector<std::string> hidden = {};  // of what `shown` shows
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.what; }

class GameKeys : public RunFixture, public testing::WithParamInterface<KeyCase> {};

TEST_P(GameKeys, PressTheButtonAPointerCouldPress) {
    const KeyCase& c = GetParam();
    StartRun();
    UiObject& root = h.Scene().root;
    // Only which button ran counts here, not what it does.
    std::string pressed;
    ForEachButton(root, [&pressed](UiObject& b) { b.onClick = {[&pressed, &b] { pressed = b.name; }}; });
    for (const char* name : {"Button1", "Button2", "Button3", "Resume", "FightButton", "TutorialPanel"})
        h.Object(name).activeSelf = false;
    // The three ways stand apart, as an offer of three places them.
    const float places[3][2] = {{-250, 75}, {250, 75}, {0, -165}};
    for (int i = 0; i < 3; ++i) {
        UiObject& way = h.Object("Button" + std::to_string(i + 1));
        way.rect.x = places[i][0];
        way.rect.y = places[i][1];
    }
    for (const std::string& name : c.shown) h.Object(name).activeSelf = true;
    for (const std::string& name : c.hidden) h.Object(name).activeSelf = false;

    KeyBindings keys;
    PointerInput input;
    EXPECT_EQ(keys.Press(root, c.key, input), *c.pressed != '\0');
    EXPECT_EQ(pressed, c.pressed);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(KeyBindings, GameKeys, testing::Values(
    KeyCase{"SpaceFights", {"FightButton"}, Key::Space, "FightButton"},
    KeyCase{"EnterFights", {"FightButton"}, Key::Enter, "FightButton"},
    KeyCase{"SpaceResumes", {"Resume"}, Key::Space, "Resume"},
    KeyCase{"TwoTakesTheSecondWay", {"Button1", "Button2", "Button3"}, Key::Two, "Button2"},
    KeyCase{"AHiddenWayIsNotTaken", {"Button1"}, Key::Three, ""},
    KeyCase{"AWayUnderAPanelIsNotTaken", {"Button2", "InventoryPanel"}, Key::Two, ""},
    KeyCase{"TheDeathPanelOutranksTheFight", {"FightButton", "DPanel"}, Key::Space, "DeathButton"},
    KeyCase{"TheGuideOutranksTheFight", {"FightButton", "TutorialPanel"}, Key::Enter, "TutorialNext"},
    KeyCase{"SpaceTakesALoneWay", {"Button2"}, Key::Space, "Button2"},
    KeyCase{"EnterTakesALoneWay", {"Button3"}, Key::Enter, "Button3"},
    KeyCase{"NoneOfTwoWaysIsTheMainOne", {"Button1", "Button3"}, Key::Enter, ""},
    KeyCase{"TheCardGameTakesTheWayKeys", {"Button1", "CardGamePanel"}, Key::One, "CardButton0"},
    // A card whose count ran out is not shown: the keys count the cards the player sees.
    KeyCase{"OneTakesTheFirstCardShown", {"CardGamePanel"}, Key::One, "CardButton1", {"CardButton0"}},
    KeyCase{"TwoTakesTheSecondCardShown", {"CardGamePanel"}, Key::Two, "CardButton2", {"CardButton0"}},
    KeyCase{"ThreeTakesNoCardOfTwo", {"CardGamePanel"}, Key::Three, "", {"CardButton1"}},
    KeyCase{"TheCardGameConfirms", {"FightButton", "CardGamePanel"}, Key::Space, "CardConfirm"},
    KeyCase{"IOpensTheInventory", {}, Key::I, "InventoryButton"},
    KeyCase{"IClosesTheOpenInventory", {"InventoryPanel"}, Key::I, "InventoryClose"},
    KeyCase{"CharacterKey", {}, Key::C, "CharacterButton"},
    KeyCase{"EvolutionKey", {}, Key::E, "EvolutionButton"},
    KeyCase{"NotesKey", {"NotesButton"}, Key::N, "NotesButton"},
    KeyCase{"NoReaderWithNoNoteFound", {}, Key::N, ""},
    KeyCase{"PPauses", {}, Key::P, "PauseButton"},
    KeyCase{"PResumesFromThePause", {"PausePanel"}, Key::P, "PauseClose"},
    KeyCase{"PPausesOverTheInventory", {"InventoryPanel"}, Key::P, "PauseButton"},
    KeyCase{"PPausesUnderTheGuidesPage", {"TutorialPanel"}, Key::P, "PauseButton"},
    KeyCase{"NoPauseUnderTheDeathPanel", {"DPanel"}, Key::P, ""},
    // The notes panel lies over the shop: the shop cannot be closed from under it.
    KeyCase{"APanelUnderAnotherIsNotClosed", {"ShopPanel", "NotesPanel"}, Key::S, "ShopButton"},
    KeyCase{"F1OpensTheHelp", {}, Key::F1, "HelpButton"},
    KeyCase{"QuestionClosesTheOpenHelp", {"HelpPanel"}, Key::Question, "HelpClose"}),
    [](const auto& info) { return std::string(info.param.what); });
// clang-format on

// A screen of two buttons and a hidden one, and a panel that covers them with its own two.
struct Board {
    UiObject root{"root"};
    UiObject& a = Button(root, "A", -300);
    UiObject& hidden = Button(root, "Hidden", 0);
    UiObject& b = Button(root, "B", 300);
    UiObject& panel = root.AddChild("Panel");
    UiObject& p1 = Button(panel, "P1", -200);
    UiObject& p2 = Button(panel, "P2", 200);
    std::vector<std::string> presses;

    Board() {
        root.rect = {0, 0, 1080, 1920};
        hidden.activeSelf = false;
        panel.rect = {0, 0, 1080, 1920};
        panel.raycastTarget = true;
        panel.activeSelf = false;
    }
    UiObject& Button(UiObject& parent, const char* name, float x) {
        UiObject& o = parent.AddChild(name);
        o.rect = {x, 0, 200, 100};
        o.onClick.push_back([this, name] { presses.push_back(name); });
        return o;
    }
    std::vector<std::string> Tabs(KeyBindings& keys, Key key, int count) {
        PointerInput input;
        std::vector<std::string> seen;
        for (int i = 0; i < count; ++i) {
            keys.Press(root, key, input);
            seen.push_back(keys.Focused(root) ? keys.Focused(root)->name : "");
        }
        return seen;
    }
};

TEST(KeyFocus, TabWalksTheShownButtonsAndWrapsBothWays) {
    Board board;
    KeyBindings keys;
    EXPECT_EQ(keys.Focused(board.root), nullptr);
    EXPECT_EQ(board.Tabs(keys, Key::Tab, 3), (std::vector<std::string>{"A", "B", "A"}));
    KeyBindings back;
    EXPECT_EQ(board.Tabs(back, Key::BackTab, 3), (std::vector<std::string>{"B", "A", "B"}));
}

TEST(KeyFocus, TabStaysOnTheTopmostPanel) {
    Board board;
    KeyBindings keys;
    board.Tabs(keys, Key::Tab, 1);
    board.panel.activeSelf = true;
    EXPECT_EQ(keys.Focused(board.root), nullptr) << "the focused button went under the panel";
    EXPECT_EQ(board.Tabs(keys, Key::Tab, 3), (std::vector<std::string>{"P1", "P2", "P1"}));
    board.p2.interactable = false;
    EXPECT_EQ(board.Tabs(keys, Key::Tab, 2), (std::vector<std::string>{"P1", "P1"}));
}

// A log that takes hits only to scroll is no panel; a panel that scrolls is one, and its list
// takes the page keys.
TEST(KeyFocus, APanelThatScrollsHoldsTheFocusAndThePageKeys) {
    Board board;
    std::vector<std::string> scrolled;
    UiObject& log = board.root.AddChild("Log");
    log.rect = {0, -700, 1080, 400};
    log.raycastTarget = true;
    log.onScroll = [&scrolled](float) { scrolled.push_back("log"); };
    board.panel.SetAsLastSibling();
    UiObject& list = board.panel.AddChild("List");
    list.rect = {0, -400, 1000, 400};
    list.raycastTarget = true;
    list.onScroll = [&scrolled](float) { scrolled.push_back("list"); };
    board.panel.onScroll = [&scrolled](float) { scrolled.push_back("panel"); };

    KeyBindings keys;
    PointerInput input;
    EXPECT_EQ(board.Tabs(keys, Key::Tab, 3), (std::vector<std::string>{"A", "B", "A"})) << "the log is no panel";
    EXPECT_TRUE(keys.Press(board.root, Key::PageUp, input));
    board.panel.activeSelf = true;
    EXPECT_EQ(board.Tabs(keys, Key::Tab, 3), (std::vector<std::string>{"P1", "P2", "P1"}));
    EXPECT_TRUE(keys.Press(board.root, Key::PageDown, input));
    EXPECT_EQ(scrolled, (std::vector<std::string>{"log", "panel"}));
    board.panel.onScroll = nullptr;
    EXPECT_TRUE(keys.Press(board.root, Key::PageDown, input));
    list.activeSelf = false;
    EXPECT_FALSE(keys.Press(board.root, Key::PageDown, input)) << "the log lies under the panel";
    EXPECT_EQ(scrolled, (std::vector<std::string>{"log", "panel", "list"}));
}

// Four buttons in a square: the first arrow goes from the middle, the next from one to the next
// that way, and they stay at an edge.
TEST(KeyFocus, ArrowsMoveToTheNearestButtonThatWay) {
    UiObject root("root");
    root.rect = {0, 0, 1080, 1920};
    const std::pair<const char*, std::pair<float, float>> places[] = {
        {"TopLeft", {-200, 200}}, {"TopRight", {200, 180}}, {"BottomLeft", {-210, -200}}, {"BottomRight", {200, -200}}};
    for (const auto& [name, at] : places) {
        UiObject& o = root.AddChild(name);
        o.rect = {at.first, at.second, 150, 100};
        o.onClick.push_back([] {});
    }
    KeyBindings keys;
    PointerInput input;
    const std::pair<Key, const char*> steps[] = {
        {Key::Down, "BottomRight"}, {Key::Left, "BottomLeft"}, {Key::Left, "BottomLeft"}, {Key::Up, "TopLeft"},
        {Key::Up, "TopLeft"},       {Key::Right, "TopRight"},  {Key::Down, "BottomRight"}};
    for (const auto& [key, expected] : steps) {
        EXPECT_TRUE(keys.Press(root, key, input));
        ASSERT_NE(keys.Focused(root), nullptr);
        EXPECT_EQ(keys.Focused(root)->name, expected);
    }
}

TEST(KeyFocus, EnterPressesTheFocusedButtonWhileItCanBePressed) {
    Board board;
    KeyBindings keys;
    PointerInput input;
    board.Tabs(keys, Key::Tab, 2);
    EXPECT_TRUE(keys.Press(board.root, Key::Enter, input));
    board.b.activeSelf = false;
    EXPECT_FALSE(keys.Press(board.root, Key::Enter, input)) << "no main button on this board";
    EXPECT_EQ(board.presses, (std::vector<std::string>{"B"}));
    EXPECT_EQ(keys.Focused(board.root), nullptr);
}

TEST(KeyFocus, OnTheGameScreenWithAPanelOpenTabNeverReachesUnderIt) {
    testing_support::Harness h;
    h.LoadGameScene("Game");
    UiObject& root = h.Scene().root;
    h.Object("TutorialPanel").activeSelf = false;
    ASSERT_TRUE(h.Press("SettingsButton"));
    KeyBindings keys;
    PointerInput input;
    std::vector<std::string> cycle;
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(keys.Press(root, Key::Tab, input));
        const std::string name = keys.Focused(root)->name;
        if (!cycle.empty() && name == cycle.front()) break;
        cycle.push_back(name);
    }
    for (const char* name : {"SettingsClose", "MuteButton", "VolumeDown", "VolumeUp"})
        EXPECT_NE(std::find(cycle.begin(), cycle.end(), name), cycle.end()) << name;
    // Nor beside it: the top bar and the panels' row stay out while it is open.
    for (const char* name : {"Button1", "HelpButton", "InventoryClose", "SettingsButton", "InventoryButton"})
        EXPECT_EQ(std::find(cycle.begin(), cycle.end(), name), cycle.end()) << name;
    EXPECT_LT(cycle.size(), 40u) << "the focus came back to the first button";
}

TEST(KeyFocus, LettersTypedIntoTheNameFieldAreNoShortcuts) {
    testing_support::Harness h;
    h.LoadGameScene("Menu");
    UiObject& root = h.Scene().root;
    float x, y;
    h.Object("NameField").WorldCenter(x, y);
    PointerInput input;
    input.Down(root, x, y);
    input.Up(root, x, y);
    ASSERT_EQ(input.Focused(), &h.Object("NameField"));
    KeyBindings keys;
    EXPECT_FALSE(keys.Press(root, Key::Space, input)) << "Space would have pressed Play";
    // Tab alone leaves the field, for the next thing on the screen.
    EXPECT_TRUE(keys.Press(root, Key::Tab, input));
    EXPECT_EQ(input.Focused(), nullptr);
    ASSERT_NE(keys.Focused(root), nullptr);
    EXPECT_NE(keys.Focused(root)->name, "NameField");
    EXPECT_TRUE(keys.Press(root, Key::Space, input));
    h.Frame(0.02f);
    EXPECT_EQ(h.Scene().Name(), "Game");
}

TEST(KeyFocus, OnTheMenuEnterClosesTheMessageBeforeItPlays) {
    testing_support::Harness h;
    h.LoadGameScene("Menu");
    UiObject& root = h.Scene().root;
    KeyBindings keys;
    PointerInput input;
    ASSERT_TRUE(h.Press("MessageButton"));
    ASSERT_TRUE(keys.Press(root, Key::Enter, input));
    EXPECT_FALSE(h.Object("Msg").activeSelf);
    h.Frame(0.02f);
    EXPECT_EQ(h.Scene().Name(), "Menu");
}

// From the menu to the death panel and back with the keys alone: the main key, else the
// first way.
TEST(KeyFocus, ARunIsPlayedToItsEndByKeysAlone) {
    testing_support::Harness h({.scripted = false, .seed = 4, .dataDir = {}});
    h.LoadGameScene("Menu");
    KeyBindings keys;
    PointerInput input;
    auto press = [&](Key key) { return keys.Press(h.Scene().root, key, input); };
    ASSERT_TRUE(press(Key::Enter));
    h.Advance(0.1f);
    ASSERT_EQ(h.Scene().Name(), "Game");
    int presses = 0;
    for (; presses < 5000 && !h.Object("DPanel").ActiveInHierarchy(); ++presses) {
        if (!press(Key::Space)) press(Key::One);
        h.Advance(0.5f);
    }
    ASSERT_TRUE(h.Object("DPanel").ActiveInHierarchy()) << "still alive after " << presses << " presses";
    ASSERT_TRUE(press(Key::Enter));
    h.Advance(0.1f);
    EXPECT_EQ(h.Scene().Name(), "Menu");
}

}  // namespace

TEST(KeyFocus, TabReachesTheNameFieldAndEditsIt) {
    testing_support::Harness h;
    h.LoadGameScene("Menu");
    UiObject& root = h.Scene().root;
    UiObject& field = h.Object("NameField");
    KeyBindings keys;
    PointerInput input;
    for (int i = 0; i < 40 && !input.Focused(); ++i) ASSERT_TRUE(keys.Press(root, Key::Tab, input));
    ASSERT_EQ(input.Focused(), &field);
    EXPECT_FALSE(keys.Press(root, Key::S, input)) << "a letter of the name, not the shop";
    input.Text("S");
    EXPECT_EQ(field.text, "S");
    // Enter ends the edit; a second Enter edits the focused field again.
    input.Enter();
    EXPECT_EQ(keys.Focused(root), &field);
    EXPECT_TRUE(keys.Press(root, Key::Enter, input));
    EXPECT_EQ(input.Focused(), &field);
}

class KeyCarry : public DropFixture {
protected:
    void SetUp() override {
        DropFixture::SetUp();
        h.Object("TutorialPanel").activeSelf = false;
    }
    // Tabs until the focus rests on `wanted`; false when a whole round of Tab never does.
    bool TabTo(UiObject& wanted, std::vector<std::string>* seen = nullptr) {
        UiObject& root = h.Scene().root;
        for (int i = 0; i < 60; ++i) {
            if (!keys.Press(root, Key::Tab, input)) return false;
            if (seen) seen->push_back(keys.Focused(root)->name);
            if (keys.Focused(root) == &wanted) return true;
        }
        return false;
    }
    KeyBindings keys;
    PointerInput input;
};

TEST_F(KeyCarry, EnterLiftsAnItemTabCarriesItToEachPlaceAndEnterLetsItGo) {
    UIItem& sword = Add(item::kSword, 10);
    const int carried = sword.CurrentSlot;
    UiObject& root = h.Scene().root;
    ASSERT_TRUE(h.Press("InventoryButton"));
    ASSERT_TRUE(TabTo(sword.Object()));
    ASSERT_TRUE(keys.Press(root, Key::Enter, input));
    EXPECT_TRUE(input.Dragging());

    // Only places the sword could be let go on: the bag's slots and the three buttons.
    const int other = (carried + 5) % Inventory::kOrdinarySlots;
    UiObject& slot = Inv->ISlots[other]->Object();
    std::vector<std::string> places;
    ASSERT_TRUE(TabTo(slot, &places));
    for (const char* name : {"Button1", "InventoryClose", "InventoryButton"})
        EXPECT_EQ(std::find(places.begin(), places.end(), name), places.end()) << name;
    // The item rides along: it stands over the place the focus is on.
    float x, y, sx, sy;
    sword.Object().WorldCenter(x, y);
    slot.WorldCenter(sx, sy);
    EXPECT_NEAR(x, sx, 1);
    EXPECT_NEAR(y, sy, 1);

    ASSERT_TRUE(keys.Press(root, Key::Enter, input));
    EXPECT_FALSE(input.Dragging());
    EXPECT_EQ(sword.CurrentSlot, other);
    EXPECT_EQ(sword.Object().parent(), &slot);
}

TEST_F(KeyCarry, EscapeOrThePointerPutsTheLiftedItemBack) {
    UIItem& sword = Add(item::kSword, 10);
    const int carried = sword.CurrentSlot;
    UiObject& root = h.Scene().root;
    ASSERT_TRUE(h.Press("InventoryButton"));
    const auto logged = PA->LinesLogged;
    ASSERT_TRUE(TabTo(sword.Object()));
    ASSERT_TRUE(keys.Press(root, Key::Enter, input));
    ASSERT_TRUE(TabTo(h.Object("EatButton")));
    EXPECT_FALSE(keys.Press(root, Key::I, input)) << "the bag stays open under a lifted item";
    EXPECT_TRUE(keys.Cancel(root, input));
    EXPECT_FALSE(keys.Cancel(root, input));
    EXPECT_FALSE(input.Dragging());
    EXPECT_EQ(sword.CurrentSlot, carried);
    EXPECT_EQ(sword.Object().parent(), &Inv->ISlots[carried]->Object());
    EXPECT_EQ(PA->LinesLogged, logged) << "nothing was eaten";
}

// Each way shows the number that takes it, in its corner, clear of the longest way name in
// either language.
TEST_F(KeyCarry, TheWaysShowTheirKeysClearOfTheirNames) {
    for (const char* language : {"en_US", "ru_RU"}) {
        SCOPED_TRACE(language);
        LManager lm(G());
        lm.CLanguage = language;
        lm.LLText();
        for (int way = 1; way <= 3; ++way) {
            const UiObject& key = h.Object("Button" + std::to_string(way) + "Key");
            const UiObject& caption = h.Object("BText" + std::to_string(way));
            EXPECT_EQ(key.text, std::to_string(way));
            EXPECT_LE(testing_support::TextWidth(key.text, key.fontSize), key.rect.w);
            for (const std::string& name : G().texts.ButtonText) {
                // The name is centred: its half must end before the key's box begins.
                const float half = testing_support::TextWidth(name, caption.fontSize) / 2;
                EXPECT_LT(half, -(key.rect.x + key.rect.w / 2)) << name;
            }
        }
    }
}
