// The "Game" scene: its start, its layout and its bindings.
#include <set>
#include <string>
#include <vector>

#include "game/Codes.h"
#include "game/TextIds.h"
#include "platform/RichText.h"
#include "run/RunFixture.h"
#include "support/Layout.h"

using testing_support::Box;
using testing_support::TextWidth;
using testing_support::WorldBox;

class GameScene : public RunFixture {};

// One row of expected texts for one language. The rows are filled by position, so a new field
// needs its value at the same place in both of them.
struct StartLabels {
    const char* language;
    const char* floor;
    const char* fight;
    const char* resume;
    const char* died;
    const char* evolution;
};

// RunFixture brings the scene and the parameter interface brings GetParam, which TEST_P needs
// together.
class GameSceneStart : public RunFixture, public testing::WithParamInterface<StartLabels> {};

// The language goes in through StartRun, which fills the text tables before it loads the scene, so
// the labels are checked as the scene's own start leaves them.
TEST_P(GameSceneStart, LabelsTheInterfaceInTheMenusLanguage) {
    const StartLabels& c = GetParam();
    StartRun({way::kGoAhead}, c.language);
    EXPECT_EQ(PA->CFloor->text, c.floor);
    // The buttons carry their caption in their first child object, so a child put before it would
    // break this check and the one below.
    EXPECT_EQ(PA->FightButton->children()[0]->text, c.fight);
    EXPECT_EQ(PA->Resume->children()[0]->text, c.resume);
    EXPECT_EQ(h.Object("DPanelText").text, c.died);
    EXPECT_EQ(PP->PlayerEvo, c.evolution);
    EXPECT_TRUE(h.Engine().log.Contains("Stage - 0 StageType=0"));
    EXPECT_FALSE(PA->StageTypePanel->activeSelf);
}

// The language doubles as the name of the test instance. GoogleTest allows only letters, digits
// and underscores there, so "en_US" works where "en-US" would not.
INSTANTIATE_TEST_SUITE_P(
    GameScene, GameSceneStart,
    testing::Values(StartLabels{"en_US", "Floor: 1", "Fight", "Resume", "You died", "Weak and Fragile Skeleton"},
                    StartLabels{"ru_RU", "Этаж: 1", "В бой", "Дальше", "Вы умерли", "Слабый и хрупкий скелет"}),
    [](const auto& info) { return std::string(info.param.language); });

TEST_F(GameScene, NewRunWaitsOnItsFirstOffer) {
    StartRun({way::kGoAhead, way::kGoDown});
    // Base power 45..99, a book 0..8, two foods 10..16 of a count 2..5, the shop's eight
    // offers (kind and price), then the offer of ways.
    std::string shop;
    // Repeats what QueueShop queues by default: eight times kind 0, then price 7501, the top of
    // its range.
    for (int i = 0; i < 8; ++i) shop += "int 0..6 -> 0; real 0.000000..7501.000000 -> 7501.000000; ";
    EXPECT_EQ(h.Script().History(),
              "int 45..99 -> 60; int 0..8 -> 0; int 2..5 -> 2; int 10..16 -> 10; int 10..16 -> 11; " + shop +
                  "int 1..10 -> 4; int 0..8 -> 0; int 0..8 -> 7; real 0.000000..100.000000 -> 100.000000; ");
    EXPECT_TRUE(ResumeS->Button1->activeSelf);
    EXPECT_TRUE(ResumeS->Button2->activeSelf);
    EXPECT_EQ(ResumeS->BText2->text, "Go down");
    EXPECT_EQ(PP->ZloText->text, "5000");
    EXPECT_EQ(PP->LPoints, 3);
    EXPECT_TRUE(PP->Life3->activeSelf);
    // Time has to pass before the two checks below: right after the start they could hold even if
    // a countdown were running.
    h.Advance(10);
    EXPECT_FALSE(PA->TimerBar->activeSelf) << "the timer waits for a way";
    EXPECT_FLOAT_EQ(PA->TimeLeft, 0);
}

// Follows one press of Resume through to a chosen way. The state after a round is set by hand: the
// first offer's button hidden and Resume shown.
TEST_F(GameScene, ResumeButtonHidesItselfAndOffersWays) {
    StartRun({way::kGoAhead});
    ResumeS->Button1->activeSelf = false;
    PA->Resume->activeSelf = true;
    // The draws must be queued before the press, because the press itself makes the offer and an
    // unqueued draw fails the test. Two ways queue 4, then 3 for the sanctuary and 5 for the
    // spring.
    QueueOffer({way::kSanctuary, way::kSpring});
    ASSERT_TRUE(h.Press("Resume"));
    EXPECT_FALSE(PA->Resume->activeSelf);
    EXPECT_EQ(ResumeS->WCount, 2);
    EXPECT_TRUE(h.Object("Button2").activeSelf);
    // Buttons take the ways in the order they were drawn, so the second button carries the spring.
    ASSERT_TRUE(h.Press("Button2"));
    EXPECT_EQ(PA->TheWay, way::kSpring);
}

TEST_F(GameScene, DeathPanelButtonReturnsToTheMenu) {
    StartRun();
    // The panel is shown directly instead of through YouDied, as only its button matters here.
    PA->DPanel->activeSelf = true;
    // An empty stand-in: the menu's own start is not this test's.
    h.Engine().scenes.Register("Menu", [](platform::Scene&) {});
    ASSERT_TRUE(h.Press("DeathButton"));
    EXPECT_EQ(h.Scene().Name(), "Game") << "the load waits for the end of the frame";
    // The scene change is carried out within this frame; afterwards the test reads nothing but the
    // scene's name.
    h.Frame(0.02f);
    EXPECT_EQ(h.Scene().Name(), "Menu");
}

// Works on the portrait canvas of 1080 by 1920 with its origin in the middle, so x runs from -540
// to 540 and y from 960 at the top down to -960.
TEST_F(GameScene, SectionsRunTopToBottomWithoutOverlapping) {
    StartRun();
    const char* order[] = {"TopBar", "DungeonView", "TimerBar",  "Text1",
                           "Text3",  "ChoiceArea",  "PlayerLog", "PanelButtons"};
    // Carries the bottom edge of the section before, starting at the canvas's top. Each section's
    // top may touch it but not rise above it, so the array must keep the order seen on screen.
    float above = 960;
    for (const char* name : order) {
        SCOPED_TRACE(name);
        const Box b = WorldBox(h.Object(name));
        EXPECT_LE(b.top, above);
        EXPECT_GE(b.left, -540);
        EXPECT_LE(b.right, 540);
        above = b.bottom;
    }
    EXPECT_GE(above, -960);
    // Hero and enemy lines stand side by side.
    EXPECT_LE(WorldBox(h.Object("Text1")).right, WorldBox(h.Object("Text2")).left);

    // The three-way places lie inside the choice area and apart.
    const Box area = WorldBox(h.Object("ChoiceArea"));
    const float places[3][2] = {{-250, 75}, {250, 75}, {0, -165}};
    Box ways[3];
    // The buttons are moved here by the test, and each box is taken after its move; the offsets
    // above therefore have to match those the game gives to an offer of three.
    for (int i = 0; i < 3; ++i) {
        platform::UiObject& b = h.Object("Button" + std::to_string(i + 1));
        b.rect.x = places[i][0];
        b.rect.y = places[i][1];
        ways[i] = WorldBox(b);
        EXPECT_GE(ways[i].left, area.left);
        EXPECT_LE(ways[i].right, area.right);
        EXPECT_GE(ways[i].bottom, area.bottom);
        EXPECT_LE(ways[i].top, area.top);
    }
    // Buttons 1 and 2 share the row at y 75, so they are compared sideways. Button 3 sits 240
    // lower and is compared by height.
    EXPECT_LE(ways[0].right, ways[1].left);
    EXPECT_LE(ways[2].top, ways[0].bottom);
}

// Beside or below one another, the blocks of the screen stay apart and on the canvas; so do
// the panels, hidden or not, in whatever window the game is laid out for.
TEST_F(GameScene, BlocksAndPanelsLieOnTheCanvasApartInEveryWindow) {
    StartRun();
    const char* blocks[] = {"TopBar", "DungeonView", "TimerBar",  "Text1",       "Text2",
                            "Text3",  "ChoiceArea",  "PlayerLog", "PanelButtons"};
    platform::UiObject& root = h.Scene().root;
    // The callback runs once for each window after the scene is laid out for it, so the canvas and
    // all boxes have to be worked out inside it; values taken beforehand would belong to another
    // layout.
    testing_support::ForEachWindow(h.Scene(), [&] {
        const Box canvas = testing_support::CanvasBox(root);
        // Goes over the root's direct children, panels included. Panels are held only to the
        // canvas and not to the overlap check below, which covers the named blocks.
        for (const auto& child : root.children())
            EXPECT_TRUE(testing_support::Inside(WorldBox(*child), canvas)) << child->name;
        // Starting j at i + 1 compares each pair once and no block with itself: nine blocks give
        // 36 pairs.
        for (size_t i = 0; i < std::size(blocks); ++i)
            for (size_t j = i + 1; j < std::size(blocks); ++j)
                EXPECT_FALSE(testing_support::Overlap(WorldBox(h.Object(blocks[i])), WorldBox(h.Object(blocks[j]))))
                    << blocks[i] << " and " << blocks[j];
    });
}

TEST_F(GameScene, LabelsHaveRoomForTheirLongestText) {
    StartRun();
    struct Need {
        platform::UiObject* label;
        std::vector<std::string> texts;
    };
    for (const char* language : {"en_US", "ru_RU"}) {
        SCOPED_TRACE(language);
        LManager lm(G());
        lm.CLanguage = language;
        lm.LLText();
        const TextTables& t = G().texts;
        std::vector<std::string> wayNames(t.ButtonText.begin(), t.ButtonText.end());
        const Need needs[] = {
            {ResumeS->BText1, wayNames},
            {PA->CFloor, {t.PAText[text::kFloorLabel] + "100"}},
            {PA->Resume->children()[0].get(), {t.DText[36]}},
            {PA->FightButton->children()[0].get(), {t.DText[35]}},
            {&h.Object("DPanelText"), {t.DText[3]}},
            {&h.Object("DeathButtonText"), {t.DText[41]}},
            {&h.Object("InventoryButtonText"), {t.DText[6]}},
            {&h.Object("EvolutionButtonText"), {t.DText[4]}},
            {&h.Object("NotesButtonText"), {t.DText[42]}},
            {&h.Object("TimerSeconds"), {"60"}},
            {PP->ZloText, {"9999999"}},
            {PP->GenText, {"9999999"}},
        };
        std::vector<Need> all(std::begin(needs), std::end(needs));
        // The character screen: the windows' names (a technique's on up to two lines), the
        // titles, the knowledge.
        for (int i = 0; i < 10; ++i) {
            all.push_back({&h.Object("SkillWindow" + std::to_string(i) + "Name"), {t.DText[10 + i]}});
        }
        all.push_back({&h.Object("CharacterButtonText"), {t.DText[8]}});
        all.push_back({&h.Object("InfoButtonText"), {t.DText[10]}});
        all.push_back({&h.Object("SkillsTitle"), {t.DText[8]}});
        all.push_back({&h.Object("AbilitiesTitle"), {t.DText[43]}});
        all.push_back({&h.Object("SkillsDescTitle"), {t.DText[9]}});
        all.push_back({&h.Object("AbilityDescTitle"), {t.DText[9]}});
        all.push_back({&h.Object("InfoTitle"), {t.DText[10]}});
        all.push_back({&h.Object("CharacterKnowledge"), {t.OtherText[12] + "9999999"}});
        // The evil shop: its button and title, and every offer place's name, value and price.
        all.push_back({&h.Object("ShopButtonText"), {t.DText[5]}});
        all.push_back({&h.Object("ShopTitle"), {t.DText[5]}});
        for (int i = 0; i < 9; ++i) {
            if (i == 4) continue;
            const std::string place = "ShopPlace" + std::to_string(i);
            all.push_back({&h.Object(place + "Name"), {t.ZSText.begin(), t.ZSText.begin() + 7}});
            all.push_back({&h.Object(place + "Value"), {"???", "x3.9"}});
            all.push_back({&h.Object(place + "Price"), {"7501"}});
        }
        testing_support::ForEachWindow(h.Scene(), [&] {
            for (const Need& n : all)
                for (const std::string& text : n.texts)
                    EXPECT_LE(TextWidth(text, n.label->fontSize), n.label->rect.w) << n.label->name << ": " << text;
            // A technique's name on up to two lines, over its row of parts, inside its window.
            for (int i = 0; i < 10; ++i) {
                const platform::UiObject& window = h.Object("AbilityWindow" + std::to_string(i));
                const platform::UiObject& name = h.Object("AbilityWindow" + std::to_string(i) + "Name");
                testing_support::ExpectFits(name, t.TechniquesText[4 * i]);
                for (const auto& part : window.children()) {
                    EXPECT_TRUE(
                        testing_support::Inside(testing_support::WorldBox(*part), testing_support::WorldBox(window)))
                        << part->name;
                    if (part.get() != &name) {
                        EXPECT_FALSE(
                            testing_support::Overlap(testing_support::WorldBox(*part), testing_support::WorldBox(name)))
                            << part->name;
                    }
                }
            }
        });
    }
}

TEST_F(GameScene, EveryColourOfTheTextsReadsOnTheLog) {
    StartRun();
    // A line is logged and a frame run first, so that the newest row is in use when its background
    // is read below.
    PA->UpdatePlayerLog("x");
    h.Frame(0.016f);
    const platform::Color backdrops[] = {h.Object("PlayerLog").background,
                                         PA->PlayerLog[PA->LogLength - 1]->background};
    // A set, because the same colour recurs many times within a file and in both languages.
    std::set<std::string> values;
    for (const char* language : {"en_US", "ru_RU"}) {
        const std::string file(LManager::TextFile(language));
        // Cuts out what stands between "color=" and the next '>'. In "<color=#ff0000>" the match
        // is at 1, the value starts at 7 and '>' is at 14, so 14 - 1 - 6 = 7 characters are taken:
        // "#ff0000".
        for (std::size_t at = file.find("color="); at != std::string::npos; at = file.find("color=", at + 1))
            values.insert(file.substr(at + 6, file.find('>', at) - at - 6));
    }
    // Guards against passing on nothing: if the search found no tags, the loops below would have
    // almost nothing to check.
    ASSERT_GT(values.size(), 20u);
    // The row's own text colour goes first, as it applies to text without a colour tag.
    std::vector<platform::Color> colours{PA->PlayerLog[0]->textColor};
    for (const std::string& v : values) {
        platform::Color c;
        ASSERT_TRUE(platform::ParseColorValue(v, c)) << v;
        colours.push_back(c);
    }
    for (const platform::Color& backdrop : backdrops) {
        ASSERT_EQ(backdrop.a, 255) << "the lift reckons with an opaque fill";
        for (const platform::Color& c : colours) {
            // The colour is judged after the lift, against the panel's fill and the row's fill
            // separately, so a dark colour in the texts is fine as long as the lift can bring it
            // to 4.5.
            const platform::Color shown = platform::LiftToContrast(c, backdrop, 4.5f);
            EXPECT_GE(platform::ContrastRatio(shown, backdrop), 4.5f)
                << int(c.r) << ',' << int(c.g) << ',' << int(c.b) << " on " << int(backdrop.r);
        }
    }
}

TEST_F(GameScene, TheLogAndTheDeathSummaryHoldTheirLongestTexts) {
    StartRun();
    for (const char* language : {"en_US", "ru_RU"}) {
        SCOPED_TRACE(language);
        LManager lm(G());
        lm.CLanguage = language;
        lm.LLText();
        PP->Start();  // the monsters' names in the language
        const TextTables& t = G().texts;
        // A log row takes two lines: every text the log shows whole.
        std::vector<std::string> logged(t.PAText.begin(), t.PAText.end());
        logged.insert(logged.end(), t.BossFraza.begin(), t.BossFraza.end());
        for (int g = 1; g <= guardian::kCount; ++g) logged.push_back(t.BossInfo[2 * g - 1]);

        // The summary's three lines, with the longest of each cause.
        std::vector<std::string> causes{t.UiText[text::kSlainByCardGame], t.UiText[text::kSlainByDungeon]};
        for (const std::string& monster : PP->MonsterName)
            for (int title = 36; title <= 39; ++title) causes.push_back(monster + t.PAText[title]);
        for (int g = 1; g <= guardian::kCount; ++g) causes.push_back(t.BossInfo[2 * (g - 1)]);
        // Upright, and on a window's side with larger text.
        auto check = [&] {
            for (const std::string& line : logged)
                if (!line.empty()) testing_support::ExpectFits(*PA->PlayerLog[0], line);
            for (const std::string& cause : causes)
                testing_support::ExpectFits(h.Object("DeathSummaryText"), t.UiText[text::kFloorReached] + "100\n" +
                                                                              t.UiText[text::kSlainBy] + cause + "\n" +
                                                                              t.UiText[text::kEvilEarned] + "9999999");
        };
        check();
        testing_support::ForEachWindow(h.Scene(), check);
    }
}

TEST_F(GameScene, EveryPanelIsOpaqueAndItsCloseButtonClosesIt) {
    StartRun();
    // The card game has no way out but its end; the death panel, its button to the menu.
    const char* panels[] = {"InventoryPanel", "CharacterPanel", "InfoPanel",    "EvolutionPanel",
                            "ShopPanel",      "NotesPanel",     "SettingsPanel"};
    // The array holds plain C strings; the std::string made here is what allows substr and size
    // below.
    for (const std::string panel : panels) {
        SCOPED_TRACE(panel);
        platform::UiObject& p = h.Object(panel);
        EXPECT_EQ(p.background.a, 255);
        p.activeSelf = true;
        // The close button's name comes from the panel's: dropping the five letters of "Panel"
        // turns "InventoryPanel" into "InventoryClose". A panel added to the list has to keep to
        // this naming.
        ASSERT_TRUE(h.Press(panel.substr(0, panel.size() - 5) + "Close"));
        EXPECT_FALSE(p.activeSelf);
    }
    EXPECT_EQ(h.Object("CardGamePanel").background.a, 255);
    EXPECT_EQ(h.Object("DeathBox").background.a, 255);
}

TEST_F(GameScene, TheDeathBoxLeavesTheBarAndTheLogInSight) {
    StartRun();
    // Death is brought on by a direct call, so the boxes below are measured as YouDied leaves
    // them.
    PA->YouDied();
    const Box box = WorldBox(h.Object("DeathBox"));
    // World y grows upwards, so the box has to end below the bar's bottom edge and, in the next
    // check, start above the log's top edge; touching is allowed.
    EXPECT_LE(box.top, WorldBox(h.Object("TopBar")).bottom);
    EXPECT_GE(box.bottom, WorldBox(h.Object("PlayerLog")).top);
    // The veil is a background with alpha, where 255 is opaque; 100 lets well over half of what
    // lies behind show through.
    EXPECT_LE(h.Object("DPanel").background.a, 100) << "the log reads through the veil";
    for (const char* part : {"DPanelText", "DeathSummaryText", "DeathButton"}) {
        const Box b = WorldBox(h.Object(part));
        EXPECT_TRUE(b.left >= box.left && b.right <= box.right && b.bottom >= box.bottom && b.top <= box.top) << part;
    }
}
