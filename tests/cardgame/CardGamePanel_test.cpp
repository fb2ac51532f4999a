// The card game panel's layout: it covers the screen's buttons while shown, other panels
// open over it, and every label holds its longest text in both languages.
#include <string>
#include <vector>

#include "app/KeyBindings.h"
#include "cardgame/CardGame.h"
#include "platform/PointerInput.h"
#include "run/RunFixture.h"
#include "support/Layout.h"

using testing_support::ExpectFits;
using testing_support::WorldBox;

namespace {

class CardGamePanel : public RunFixture {
protected:
    void SetUp() override {
        StartRun();
        CG = &Get<CardGame>();
        PP->LPoints = 1;
        PA->BFight = fight::Guardian(guardian::kFirst);
        // The guide's panel (the run's opening chapter, the card game's) would lie over this
        // one; it has tests of its own.
        Tut->FirstCardGameTutorial = true;
        h.Object("TutorialPanel").activeSelf = false;
        for (int i = 0; i < 5; ++i) h.Script().Int(0);
        PA->AFight();
    }
    CardGame* CG = nullptr;
};

TEST_F(CardGamePanel, CoversTheScreensButtonsAndLetsOtherPanelsOpenOverIt) {
    ASSERT_TRUE(CG->Panel->activeSelf);
    for (const char* name : {"FightButton", "Resume", "Button1", "DungeonView", "PlayerLog"}) {
        float x, y;
        h.Object(name).WorldCenter(x, y);
        platform::UiObject* hit = platform::HitTest(h.Scene().root, x, y);
        ASSERT_NE(hit, nullptr) << name;
        bool inPanel = false;
        for (const platform::UiObject* o = hit; o; o = o->parent()) inPanel |= o == CG->Panel;
        EXPECT_TRUE(inPanel) << name << " is hit through the card game: " << hit->name;
    }
    // The inventory opens over the game, and the game is there when it closes.
    ASSERT_TRUE(h.Press("InventoryButton"));
    platform::UiObject& inventory = h.Object("InventoryPanel");
    EXPECT_GT(inventory.SiblingIndex(), CG->Panel->SiblingIndex());
    float x, y;
    CG->MyCardsButtons[1]->WorldCenter(x, y);
    EXPECT_NE(platform::HitTest(h.Scene().root, x, y), CG->MyCardsButtons[1]);
    ASSERT_TRUE(h.Press("InventoryClose"));
    EXPECT_TRUE(CG->Panel->activeSelf);
    ASSERT_TRUE(h.Press("CardButton1"));
    EXPECT_EQ(CG->ButtonAction, 1);
}

TEST_F(CardGamePanel, RulesButtonShowsTheCurrentGuardiansRules) {
    ASSERT_TRUE(h.Press("CardRulesButton"));
    EXPECT_TRUE(h.Object("CardRules1").activeSelf);
    EXPECT_EQ(h.Object("CardRule1").text, "Slave, King and Death");
    EXPECT_EQ(h.Object("CardRule21").text, "Rules");
    EXPECT_EQ(h.Object("CardRule0").text, G().texts.CardGameText[6]);
    // Two pages, the title over both: the opening and two rules, then the other three.
    const platform::UiObject& title = h.Object("CardRule1");
    auto shown = [this](int first, int last) {
        for (int i = first; i <= last; ++i)
            if (!h.Object("CardRule" + std::to_string(i)).ActiveInHierarchy()) return false;
        return true;
    };
    EXPECT_TRUE(shown(0, 3));
    EXPECT_FALSE(h.Object("CardRule4").ActiveInHierarchy());
    ASSERT_TRUE(h.Press("CardRules1Turn"));
    EXPECT_TRUE(shown(4, 6));
    EXPECT_FALSE(h.Object("CardRule0").ActiveInHierarchy());
    EXPECT_TRUE(title.ActiveInHierarchy());
    // Closed on the second page, they open again on the first.
    ASSERT_TRUE(h.Press("CardRulesButton"));
    EXPECT_FALSE(h.Object("CardRules1").activeSelf);
    ASSERT_TRUE(h.Press("CardRulesButton"));
    EXPECT_TRUE(shown(0, 3));
    ASSERT_TRUE(h.Press("CardRules1Turn"));
    ASSERT_TRUE(h.Press("CardRules1Turn"));
    EXPECT_TRUE(shown(0, 3));
}

TEST_F(CardGamePanel, LabelsHoldTheirLongestTextInBothLanguages) {
    for (const char* language : {"en_US", "ru_RU"}) {
        SCOPED_TRACE(language);
        LManager lm(G());
        lm.CLanguage = language;
        lm.LLText();
        const TextTables& t = G().texts;
        const auto& cg = t.CardGameText;
        const int rules[] = {6, 5,  7,  8,  9,  10, 11, 6,  15, 16, 17, 18, 19, 20,
                             6, 24, 25, 26, 27, 28, 29, 30, 34, 35, 36, 42, 43};
        // Laid out anew on a window's side, with larger text.
        auto check = [&] {
            ExpectFits(h.Object("CardConfirmText"), cg[0]);
            ExpectFits(h.Object("CardConfirmText"), cg[1]);
            ExpectFits(h.Object("CardRule21"), cg[30]);
            for (int k : {2, 3, 4, 12, 13, 14, 21, 22, 23, 31, 32, 33, 39, 40, 41})
                ExpectFits(*CG->CardNameText[0], cg[k]);
            ExpectFits(*CG->MyCardsCountText[0], "x-12");
            // The longest round: the heading, the longest line and both result lines.
            for (int line = 0; line <= 35; ++line)
                if (line != 9 && line != 10)
                    ExpectFits(*CG->CardLogText, t.EvoText[0] + t.CardLog[line] + t.CardLog[10] + t.CardLog[10]);
            for (int i = 0; i < 27; ++i) ExpectFits(h.Object("CardRule" + std::to_string(i)), cg[rules[i]]);
        };
        check();
        testing_support::ForEachWindow(h.Scene(), check);
    }
}

// Tabs the key focus round what can be reached until it stands on `name`; false when it never does.
bool TabTo(platform::UiObject& root, KeyBindings& keys, const std::string& name) {
    platform::PointerInput input;
    for (int i = 0; i < 40; ++i) {
        keys.Press(root, Key::Tab, input);
        if (keys.Focused(root) && keys.Focused(root)->name == name) return true;
    }
    return false;
}

TEST_F(CardGamePanel, TheRulesTurnTheirPageByTheKeysInEveryWindow) {
    platform::UiObject& root = h.Scene().root;
    ASSERT_TRUE(h.Press("CardRulesButton"));
    testing_support::ForEachWindow(h.Scene(), [&] {
        KeyBindings keys;
        ASSERT_TRUE(TabTo(root, keys, "CardRules1Turn"));
        platform::PointerInput input;
        ASSERT_TRUE(keys.Press(root, Key::Enter, input));
        EXPECT_TRUE(h.Object("CardRules1Page1").activeSelf);
        ASSERT_TRUE(keys.Press(root, Key::Enter, input));
        EXPECT_TRUE(h.Object("CardRules1Page0").activeSelf);
    });
}

// Whether any two of the shown objects below `o` that draw something overlap; the first pair found.
std::string Overlapping(const platform::UiObject& o) {
    std::vector<const platform::UiObject*> drawn;
    auto collect = [&drawn](const platform::UiObject& node, auto& self) -> void {
        for (const auto& child : node.children()) {
            if (!child->activeSelf) continue;
            if (!child->text.empty() || child->IsButton()) drawn.push_back(child.get());
            else self(*child, self);
        }
    };
    collect(o, collect);
    for (std::size_t i = 0; i < drawn.size(); ++i)
        for (std::size_t j = i + 1; j < drawn.size(); ++j)
            if (testing_support::Overlap(WorldBox(*drawn[i]), WorldBox(*drawn[j])))
                return drawn[i]->name + " and " + drawn[j]->name;
    return {};
}

TEST_F(CardGamePanel, EachPageOfRulesKeepsItsLinesApartFromItsTitleAndTurn) {
    testing_support::ForEachWindow(h.Scene(), [&] {
        for (int boss = 1; boss <= guardian::kCount; ++boss) {
            SCOPED_TRACE(boss);
            platform::UiObject& rules = h.Object("CardRules" + std::to_string(boss));
            rules.activeSelf = true;
            EXPECT_EQ(Overlapping(rules), "");
            // A duel's second page.
            if (platform::UiObject* page = rules.Find(rules.name + "Page0")) {
                page->activeSelf = false;
                h.Object(rules.name + "Page1").activeSelf = true;
                EXPECT_EQ(Overlapping(rules), "");
                page->activeSelf = true;
                h.Object(rules.name + "Page1").activeSelf = false;
            }
            rules.activeSelf = false;
        }
    });
}

}  // namespace
