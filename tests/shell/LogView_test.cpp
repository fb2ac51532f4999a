// What the log shows: its newest lines in order from the top of the panel, the newest one
// marked, whatever the log's fifteen lines hold.
#include <string>

#include "run/RunFixture.h"
#include "shell/LogView.h"
#include "support/Layout.h"

using testing_support::WorldBox;

class LogViewTest : public RunFixture {
protected:
    void SetUp() override { StartRun(); }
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

TEST_F(LogViewTest, AnEmptyLogMarksNoRow) {
    PA->LogLength = 0;
    for (auto* row : PA->PlayerLog) row->text.clear();
    h.Frame(0.016f);
    for (auto* row : PA->PlayerLog) EXPECT_EQ(row->background.a, 0) << row->name;
}
