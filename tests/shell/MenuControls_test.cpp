// The main menu's operations, driven through the real "Menu" scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "game/Codes.h"
#include "game/TextIds.h"
#include "persistence/APlayer.h"
#include "persistence/nrbf/Members.h"
#include "persistence/nrbf/Reader.h"
#include "platform/Scene.h"
#include "platform/UiObject.h"
#include "shell/MenuControls.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

const platform::Color kWhite{255, 255, 255, 255};

class MenuTest : public ::testing::Test {
protected:
    // Starts the menu on a profile file made from an edited profile (stamped current, so
    // the layout stays as written).
    void StartMenu(const std::function<void(ProfileState&)>& edit = nullptr, bool canQuit = true) {
        // The last game goes first: its writer still holds the profile of its own start.
        menu = nullptr;
        h.reset();
        if (edit) {
            Harness writer(In(dir.Path()));
            writer.GameContext().profile.LastVersion = 58;
            edit(writer.GameContext().profile);
            APlayer::SaveYourData(writer.GameContext());
            writer.Engine().files.Flush();
        }
        h = std::make_unique<Harness>(In(dir.Path()));
        h->GameContext().texts.systemLanguage = [] { return "en"; };
        h->Engine().canQuit = canQuit;
        h->LoadGameScene("Menu");
        for (const auto& c : h->Scene().Components())
            if (auto* m = dynamic_cast<MenuControls*>(c.get())) menu = m;
        ASSERT_NE(menu, nullptr);
    }

    static Harness::Options In(const std::string& path) {
        Harness::Options o;
        o.dataDir = path;
        return o;
    }

    platform::UiObject& Cell(int p) { return *menu->StageTypePanel->children()[p]; }
    platform::UiObject& CellLabel(int p) { return *Cell(p).children()[0]; }
    ProfileState& Profile() { return h->GameContext().profile; }

    // The name in the profile file as written.
    std::string StoredName() {
        auto bytes = h->Engine().files.Read(APlayer::kFileName);
        if (!bytes) return "<" + bytes.error() + ">";
        auto doc = nrbf::Read(*bytes);
        if (!doc) return "<" + doc.error() + ">";
        auto root = nrbf::Members::Root(*doc);
        return root ? *root->String("name", "<none>") : "<" + root.error() + ">";
    }

    testing_support::TempDir dir;
    std::unique_ptr<Harness> h;
    MenuControls* menu = nullptr;
};

}  // namespace

TEST_F(MenuTest, StartShowsTheProfile) {
    const struct {
        float zlo;
        const char* shown;
    } cases[] = {{2.5f, "2"}, {3.5f, "4"}, {0, "0"}, {-1.5f, "-2"}, {1234567, "1234567"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        StartMenu([&](ProfileState& p) {
            p.Pname = "Bones";
            p.Zlo = c.zlo;
            p.DCount = 7;
            p.MyDrevanNotes = {5, 1, 9};
        });
        EXPECT_EQ(menu->ZloPoints->text, c.shown);
        EXPECT_EQ(menu->DeathCount->text, "7");
        EXPECT_EQ(menu->NotesCount->text, "3/10");
        EXPECT_EQ(menu->NameField->placeholder, "Bones");
        EXPECT_EQ(menu->NameField->text, "");
    }
}

TEST_F(MenuTest, NoNotesReadsZeroOfTen) {
    StartMenu();
    EXPECT_EQ(menu->NotesCount->text, "0/10");
}

TEST_F(MenuTest, OverviewOfTheFirstBlock) {
    StartMenu();
    EXPECT_EQ(Cell(0).sprite, "stage-0");
    EXPECT_EQ(CellLabel(0).text, "Floor: 1");
    EXPECT_EQ(CellLabel(0).textColor, kWhite);
    for (int p = 1; p < 10; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(Cell(p).sprite, "stage-unreached");
        EXPECT_EQ(CellLabel(p).text, "???");
        EXPECT_NE(CellLabel(p).textColor, kWhite);
    }
    const auto& lines = h->DebugLines();
    auto first = std::find(lines.begin(), lines.end(), "0 || 0");
    ASSERT_NE(first, lines.end());
    ASSERT_GE(lines.end() - first, 10);
    for (int p = 1; p < 10; ++p)
        EXPECT_EQ(first[p], std::to_string(p) + " || " + std::to_string(Profile().StageType[p]));
}

TEST_F(MenuTest, OverviewOfALaterBlockHighlightsTheCurrentFloor) {
    StartMenu([](ProfileState& p) {
        for (int i = 0; i < 100; ++i) p.StageType[i] = i % stage::kTypes;
        for (int i = 0; i <= 37; ++i) p.StageObs[i] = true;
        p.CStage = 37;
        p.MaxStage = 37;
    });
    for (int p = 0; p < 10; ++p) {
        SCOPED_TRACE(p);
        const int f = 30 + p;
        if (f <= 37) {
            EXPECT_EQ(Cell(p).sprite, "stage-" + std::to_string(f % stage::kTypes));
            EXPECT_EQ(CellLabel(p).text, "Floor: " + std::to_string(f + 1));
        } else {
            EXPECT_EQ(Cell(p).sprite, "stage-unreached");
        }
        EXPECT_EQ(CellLabel(p).textColor == kWhite, p == 7);
    }
    EXPECT_EQ(CellLabel(9).text, "???");
}

TEST_F(MenuTest, ANewNameIsStoredExactlyAsTyped) {
    const struct {
        std::string typed;
        std::string stored;
    } cases[] = {
        {"", ""},
        {"  Кощей 🦴  ", "  Кощей 🦴  "},
        {std::string(40, 'x'), std::string(32, 'x')},
        {"x" + std::string(100000, '\x80'), "x" + std::string(31, '\x80')},
        {"Ёжик в тумане, который всё ещё идёт!", "Ёжик в тумане, который всё ещё и"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        StartMenu();
        menu->NameField->AppendInput(c.typed);
        h->ClearDebugLines();
        ASSERT_TRUE(h->Press("SetNameButton"));
        EXPECT_EQ(Profile().Pname, c.stored);
        EXPECT_EQ(menu->NameField->placeholder, c.stored);
        EXPECT_EQ(menu->NameField->text, "");
        EXPECT_EQ(h->DebugLines(), std::vector<std::string>{"Player data saved!"});
        EXPECT_EQ(StoredName(), c.stored);

        // And the next menu start shows it again.
        StartMenu();
        EXPECT_EQ(menu->NameField->placeholder, c.stored);
    }
}

TEST_F(MenuTest, ANameFromElsewhereIsShownClippedAndKeptWhole) {
    const std::string huge(1000000, 'n');  // the file stays just under what the game reads
    StartMenu([&](ProfileState& p) { p.Pname = huge; });
    EXPECT_EQ(Profile().Pname, huge);
    EXPECT_EQ(menu->NameField->placeholder, std::string(kNameLimit, 'n') + "...");
}

TEST_F(MenuTest, LanguageButtonsSwitchTheLabels) {
    StartMenu();
    const auto& d = h->GameContext().texts.DText;
    const std::string englishPlay = d[text::kPlayCaption];
    ASSERT_TRUE(h->Press("RussianButton"));
    EXPECT_EQ(h->Engine().prefs.GetString("Language"), "ru_RU");
    EXPECT_NE(d[text::kPlayCaption], englishPlay);
    for (const auto& [object, index] : {std::pair{"PlayText", text::kPlayCaption},
                                        {"NameCaption", 38},
                                        {"SetNameText", 39},
                                        {"ExitText", text::kExitCaption}}) {
        SCOPED_TRACE(object);
        EXPECT_EQ(h->Object(object).text, d[index]);
        EXPECT_FALSE(d[index].empty());
    }
    ASSERT_TRUE(h->Press("EnglishButton"));
    EXPECT_EQ(h->Engine().prefs.GetString("Language"), "en_US");
    EXPECT_EQ(h->Object("PlayText").text, "Play");
    EXPECT_EQ(h->Object("NameCaption").text, "Name:");
    EXPECT_EQ(h->Object("SetNameText").text, "Set new name");
    EXPECT_EQ(h->Object("ExitText").text, "Exit");
}

TEST_F(MenuTest, MessagePanelOpensAndCloses) {
    StartMenu();
    EXPECT_FALSE(menu->Msg->activeSelf);
    ASSERT_TRUE(h->Press("MessageButton"));
    EXPECT_TRUE(menu->Msg->activeSelf);
    ASSERT_TRUE(h->Press("Msg"));
    EXPECT_FALSE(menu->Msg->activeSelf);
    ASSERT_TRUE(h->Press("MessageButton"));
    ASSERT_TRUE(h->Press("MsgClose"));
    EXPECT_FALSE(menu->Msg->activeSelf);
}

TEST_F(MenuTest, ASetNameIsConfirmedForAMoment) {
    StartMenu();
    platform::UiObject& note = h->Object("NameSaved");
    EXPECT_FALSE(note.activeSelf);
    menu->NameField->AppendInput("Bones");
    ASSERT_TRUE(h->Press("SetNameButton"));
    EXPECT_TRUE(note.activeSelf);
    EXPECT_EQ(note.text, h->GameContext().texts.UiText[text::kNameSaved]);
    h->Advance(2, 10);
    // A second name restarts the moment rather than being cut short by the first.
    ASSERT_TRUE(h->Press("SetNameButton"));
    h->Advance(2, 10);
    EXPECT_TRUE(note.activeSelf);
    h->Advance(MenuControls::kNameSavedSeconds - 1.5f, 10);
    EXPECT_FALSE(note.activeSelf);
}

TEST_F(MenuTest, LanguageButtonsRelabelTheOverviewAtOnce) {
    StartMenu([](ProfileState& p) {
        for (int i = 0; i <= 3; ++i) p.StageObs[i] = true;
        p.CStage = 3;
    });
    const auto& floor = h->GameContext().texts.PAText[text::kFloorLabel];
    ASSERT_TRUE(h->Press("RussianButton"));
    EXPECT_NE(floor, "Floor: ");
    for (int p = 0; p <= 3; ++p) EXPECT_EQ(CellLabel(p).text, floor + std::to_string(p + 1)) << p;
    EXPECT_EQ(CellLabel(4).text, "???");
    EXPECT_EQ(CellLabel(3).textColor, kWhite);
    ASSERT_TRUE(h->Press("EnglishButton"));
    EXPECT_EQ(CellLabel(0).text, "Floor: 1");
}

TEST_F(MenuTest, PlayAndExit) {
    StartMenu();
    h->ClearDebugLines();
    ASSERT_TRUE(h->Press("ExitButton"));
    EXPECT_TRUE(h->Engine().quitRequested);
    EXPECT_EQ(h->DebugLines().back(), "Exit pressed!");

    ASSERT_TRUE(h->Press("PlayButton"));
    h->Frame(0.016f);
    EXPECT_EQ(h->Scene().Name(), "Game");
}

TEST_F(MenuTest, APageThatCannotCloseItselfOffersNoExit) {
    StartMenu(nullptr, false);
    EXPECT_FALSE(h->Object("ExitButton").ActiveInHierarchy());
    EXPECT_FALSE(h->Press("ExitButton"));
    EXPECT_FALSE(h->Engine().quitRequested);
}
