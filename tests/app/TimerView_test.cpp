// The timer shows the time left: full at the round's start, draining, in a calm colour
// (another while the walk is quickened), while the game's fill of the time gone stays.
#include "app/TimerView.h"
#include "items/ZloiScript.h"
#include "run/RunFixture.h"

class TimerViewTest : public RunFixture {
protected:
    void SetUp() override { StartRun(); }
    platform::UiObject& Gone() { return *PA->TimerBar->children()[0]; }
    platform::UiObject& Left() { return *PA->TimerBar->children()[1]; }
};

TEST_F(TimerViewTest, DrainsAsTheGamesFillGrows) {
    SetRound(way::kFirstChest, 30, 5, 100);
    h.Frame(0);
    EXPECT_FLOAT_EQ(Left().fillAmount, 1);
    h.Advance(3, 10);
    EXPECT_GT(Gone().fillAmount, 0.05f);
    EXPECT_FLOAT_EQ(Left().fillAmount, 1 - Gone().fillAmount);
    EXPECT_EQ(Left().spriteColor, TimerView::kLeftColor);
    EXPECT_EQ(Gone().EffectiveAlpha(), 0) << "the time gone is not drawn";
}

TEST_F(TimerViewTest, TheQuickenedWalkHasItsOwnColour) {
    Gone().spriteColor = ZloiScript::kSpeedBarColor;
    h.Frame(0.016f);
    EXPECT_EQ(Left().spriteColor, TimerView::kQuickLeftColor);
    Gone().spriteColor = {255, 0, 0, 255};
    h.Frame(0.016f);
    EXPECT_EQ(Left().spriteColor, TimerView::kLeftColor);
}
