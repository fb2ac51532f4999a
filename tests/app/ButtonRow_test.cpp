// A row of buttons closes up over a hidden one and opens again when it comes back.
#include "app/ButtonRow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ButtonRow, TheShownButtonsStandSideBySideAboutTheRowsMiddle) {
    const struct Case {
        std::vector<bool> shown;
        std::vector<float> x;  // of the shown ones, left to right
    } cases[] = {
        {{true, true, true}, {-356, 0, 356}},
        {{true, false, true}, {-178, 178}},
        {{false, true, true}, {-178, 178}},
        {{true, true, false}, {-178, 178}},
        {{false, true, false}, {0}},
        {{false, false, false}, {}},
        // Back to all three after closing up.
        {{true, true, true}, {-356, 0, 356}},
    };
    platform::UiObject row("Row");
    std::vector<platform::UiObject*> buttons;
    for (int i = 0; i < 3; ++i) {
        platform::UiObject& b = row.AddChild("B" + std::to_string(i));
        // Off the middle, so that the row's own middle is what is kept.
        b.rect = {-356.0f + 356.0f * static_cast<float>(i) + 10, -44, 340, 80};
        buttons.push_back(&b);
    }
    ButtonRow closedUp(buttons);
    for (const Case& c : cases) {
        std::vector<float> got;
        for (int i = 0; i < 3; ++i) buttons[i]->activeSelf = c.shown[i];
        closedUp.Update();
        for (const platform::UiObject* b : buttons) {
            if (b->activeSelf) got.push_back(b->rect.x - 10);
            EXPECT_EQ(b->rect.y, -44);
        }
        EXPECT_EQ(got, c.x);
    }
}

}  // namespace
