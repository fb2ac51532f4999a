// What the log shows: its newest lines in order from the top of the panel, the newest one
// marked, whatever the log's fifteen lines hold; scrolled back by the wheel, a drag and the
// page keys; its warnings and the lines a panel hid marked.
#include <string>
#include <utility>
#include <vector>

#include "app/KeyBindings.h"
#include "app/LogView.h"
#include "platform/PointerInput.h"
#include "platform/RichText.h"
#include "platform/TextLayout.h"
#include "run/RunFixture.h"
#include "scenes/WindowLayout.h"
#include "support/Layout.h"

using testing_support::WorldBox;

class LogViewTest : public RunFixture {
protected:
    void SetUp() override {
        StartRun();
        // The guide's first page covers the log.
        h.Object("TutorialPanel").activeSelf = false;
        h.Frame(0.016f);
    }

    void Write(int lines) {
        PA->LogLength = 0;
        for (int i = 0; i < lines; ++i) PA->UpdatePlayerLog("line " + std::to_string(i));
        h.Frame(0.016f);
    }
    // The lines shown, top to bottom, by their numbers.
    std::pair<std::string, std::string> ShownEnds() {
        std::string first, last;
        for (auto* row : PA->PlayerLog) {
            if (!row->activeSelf) continue;
            if (first.empty()) first = row->text;
            last = row->text;
        }
        return {first, last};
    }
};

TEST_F(LogViewTest, ShowsTheNewestLinesTopDownAndMarksTheNewest) {
    const struct {
        int lines;  // written into an empty log
        int first, newest;
    } cases[] = {{1, 0, 0},
                 {5, 0, 4},
                 {LogView::kShown, 0, LogView::kShown - 1},
                 {12, 12 - LogView::kShown, 11},
                 {15, 15 - LogView::kShown, 14},
                 {40, 15 - LogView::kShown, 14}};
    const auto& view = Get<LogView>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        PA->LogLength = 0;
        for (int i = 0; i < c.lines; ++i) PA->UpdatePlayerLog("line " + std::to_string(i));
        h.Frame(0.016f);
        EXPECT_EQ(PA->PlayerLog[c.newest]->text, "line " + std::to_string(c.lines - 1));

        const auto panel = WorldBox(h.Object("PlayerLog"));
        float above = panel.top;
        for (int i = 0; i < 15; ++i) {
            const platform::UiObject& row = *PA->PlayerLog[i];
            EXPECT_EQ(row.activeSelf, i >= c.first && i <= c.newest) << i;
            const platform::Color none{0, 0, 0, 0};
            EXPECT_EQ(row.background, i == c.newest ? view.NewestBackground : none) << i;
            if (!row.activeSelf) continue;
            const auto box = WorldBox(row);
            EXPECT_LE(box.top, above) << i;
            EXPECT_GE(box.bottom, panel.bottom) << i;
            above = box.bottom;
        }
    }
}

TEST_F(LogViewTest, OnAWindowsSideItsTallerRowsShowFewerLinesInsideThePanel) {
    Write(15);
    scenes::WindowLayout layout(h.Engine());
    for (const auto& [w, hgt] : {std::pair{640.0f, 360.0f}, std::pair{1920.0f, 1080.0f}, std::pair{360.0f, 640.0f}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(w)) + "x" + std::to_string(static_cast<int>(hgt)));
        layout.Update(layout.CanvasFor(w, hgt, 100));
        h.Frame(0.016f);
        const auto panel = WorldBox(h.Object("PlayerLog"));
        float above = panel.top;
        int shown = 0;
        for (const platform::UiObject* row : PA->PlayerLog) {
            if (!row->activeSelf) continue;
            ++shown;
            const auto box = WorldBox(*row);
            EXPECT_LE(box.top, above) << row->name;
            EXPECT_GE(box.bottom, panel.bottom) << row->name;
            above = box.bottom;
        }
        // The newest stays in sight.
        EXPECT_TRUE(PA->PlayerLog[14]->activeSelf);
        EXPECT_EQ(shown, w > hgt ? 5 : LogView::kShown);
    }
}

// A window's arrangement puts every row back at its own place without a line being logged.
TEST_F(LogViewTest, RowsPutBackByAnotherHandAreLaidOutAgain) {
    Write(15);
    std::vector<std::pair<bool, float>> laid;
    for (const platform::UiObject* row : PA->PlayerLog) laid.emplace_back(row->activeSelf, row->rect.y);
    for (platform::UiObject* row : PA->PlayerLog) {
        row->rect.y = 0;
        row->activeSelf = true;
    }
    h.Frame(0.016f);
    for (size_t i = 0; i < laid.size(); ++i) {
        EXPECT_EQ(PA->PlayerLog[i]->activeSelf, laid[i].first) << i;
        EXPECT_EQ(PA->PlayerLog[i]->rect.y, laid[i].second) << i;
    }
}

TEST_F(LogViewTest, AnEmptyLogMarksNoRow) {
    PA->LogLength = 0;
    for (auto* row : PA->PlayerLog) row->text.clear();
    h.Frame(0.016f);
    for (auto* row : PA->PlayerLog) EXPECT_EQ(row->background.a, 0) << row->name;
}

TEST_F(LogViewTest, TheWheelADragAndThePageKeysScrollBackThroughAllFifteen) {
    platform::UiObject& root = h.Scene().root;
    platform::UiObject& log = h.Object("PlayerLog");
    float x, y;
    log.WorldCenter(x, y);
    const auto& view = Get<LogView>();
    const struct {
        const char* what;
        std::function<void(platform::PointerInput&, KeyBindings&)> act;
        int back;
    } cases[] = {
        {"a notch up", [&](auto& in, auto&) { in.Wheel(root, x, y, 1); }, 1},
        {"far up stops at the oldest", [&](auto& in, auto&) { in.Wheel(root, x, y, 40); }, 15 - LogView::kShown},
        {"up then down", [&](auto& in, auto&) { in.Wheel(root, x, y, 3), in.Wheel(root, x, y, -1); }, 2},
        {"below the newest stays", [&](auto& in, auto&) { in.Wheel(root, x, y, -5); }, 0},
        {"page up", [&](auto& in, auto& keys) { keys.Press(root, Key::PageUp, in); }, 6},
        {"page up, page down",
         [&](auto& in, auto& keys) { keys.Press(root, Key::PageUp, in), keys.Press(root, Key::PageDown, in); }, 0},
        {"a drag down shows older lines",
         [&](auto& in, auto&) {
             in.Down(root, x, y), in.Move(root, x, y - 100), in.Move(root, x, y - 300), in.Up(root, x, y - 300);
         },
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Write(15);
        platform::PointerInput input;
        KeyBindings keys;
        c.act(input, keys);
        h.Frame(0.016f);
        EXPECT_EQ(view.Back(), c.back);
        const auto [first, last] = ShownEnds();
        EXPECT_EQ(last, "line " + std::to_string(14 - c.back));
        EXPECT_EQ(first, "line " + std::to_string(14 - c.back - LogView::kShown + 1));
    }
    // A new line brings the newest back.
    PA->UpdatePlayerLog("fresh");
    h.Frame(0.016f);
    EXPECT_EQ(view.Back(), 0);
    EXPECT_EQ(ShownEnds().second, "fresh");
}

TEST_F(LogViewTest, AShortLogDoesNotScroll) {
    Write(5);
    platform::PointerInput input;
    platform::UiObject& log = h.Object("PlayerLog");
    float x, y;
    log.WorldCenter(x, y);
    input.Wheel(h.Scene().root, x, y, 3);
    h.Frame(0.016f);
    EXPECT_EQ(Get<LogView>().Back(), 0);
}

TEST_F(LogViewTest, TheRulesWarningsAreDrawnAtSevenToOneOnTheirOwnRow) {
    const auto& texts = h.GameContext().texts;
    const struct {
        std::string line;
        bool warning;
    } cases[] = {
        {texts.PAText[13], true},   // beaten
        {texts.PAText[10], true},   // a trap's lost life
        {texts.EatText[18], true},  // the evil curse
        {texts.PAText[9], true},    // the awful chest
        {texts.PAText[26], false},  // the spring's life
        {"You found <color=white>a sword</color>.", false},
        {"<COLOR=Black>upper case</color>", true},
        {"1 < 2 <<color=black>after a stray sign</color>", true},
        {"cut short <color=black", false},
    };
    const auto& view = Get<LogView>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Write(3);
        PA->UpdatePlayerLog(c.line);
        PA->UpdatePlayerLog("after");
        h.Frame(0.016f);
        const platform::UiObject& row = *PA->PlayerLog[3];
        EXPECT_EQ(row.text, c.line);
        EXPECT_EQ(view.IsWarning(row.text), c.warning);
        const platform::Color none{0, 0, 0, 0};
        EXPECT_EQ(row.background, c.warning ? view.WarningBackground : none);
        if (!c.warning) continue;
        // Black, the rules' colour of a warning, as it is drawn on its row.
        const platform::Color drawn =
            platform::LiftToContrast({0, 0, 0, 255}, platform::Backdrop(row), platform::TextContrast(row));
        EXPECT_GE(platform::ContrastRatio(drawn, platform::Backdrop(row)), 7.0f);
    }
}

TEST_F(LogViewTest, LinesThatArriveUnderAPanelStayMarked) {
    Write(4);
    ASSERT_TRUE(h.Press("InventoryButton"));
    h.Frame(0.016f);
    PA->UpdatePlayerLog("behind 1");
    h.Frame(0.016f);
    PA->UpdatePlayerLog("behind 2");
    h.Frame(0.016f);
    ASSERT_TRUE(h.Press("InventoryClose"));
    h.Frame(0.016f);
    PA->UpdatePlayerLog("in sight");
    h.Frame(0.016f);
    const auto& view = Get<LogView>();
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(PA->PlayerLog[i]->text);
        const bool behind = i == 4 || i == 5;
        EXPECT_EQ(PA->PlayerLog[i]->background == view.UnseenBackground, behind);
    }
    EXPECT_EQ(PA->PlayerLog[6]->background, view.NewestBackground);
}

// The log is covered exactly when a press on its middle would not reach it, whichever panel
// is open and wherever its parts lie.
TEST_F(LogViewTest, TheLogIsCoveredExactlyWhenAPressOnItsMiddleMissesIt) {
    enum Change { kNone, kShow, kHide, kMoveOverTheLog };
    const struct {
        Change change;
        const char* object;
        bool covered;
    } cases[] = {
        {kNone, "", false},
        {kShow, "InventoryPanel", true},
        {kShow, "TutorialPanel", true},
        // Drawn after the log, and out of its own row's box.
        {kMoveOverTheLog, "InfoButton", true},
        // Drawn before the log: the log is hit first.
        {kMoveOverTheLog, "Button1", false},
        {kHide, "PlayerLog", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        StartRun();
        h.Object("TutorialPanel").activeSelf = false;
        h.Frame(0.016f);
        platform::UiObject& log = *PA->PlayerLog[0]->parent();
        float x, y;
        log.WorldCenter(x, y);
        if (c.change == kShow) h.Object(c.object).activeSelf = true;
        if (c.change == kHide) h.Object(c.object).activeSelf = false;
        if (c.change == kMoveOverTheLog) {
            platform::UiObject& o = h.Object(c.object);
            float ox, oy;
            o.WorldCenter(ox, oy);
            o.rect.x += x - ox;
            o.rect.y += y - oy;
        }
        bool hitsTheLog = false;
        for (const platform::UiObject* hit = platform::HitTest(h.Scene().root, x, y); hit; hit = hit->parent())
            hitsTheLog = hitsTheLog || hit == &log;
        EXPECT_EQ(Get<LogView>().Covered(), c.covered);
        EXPECT_EQ(Get<LogView>().Covered(), !hitsTheLog);
    }
}
