#include "app/TimerView.h"

#include "items/ZloiScript.h"

TimerView::TimerView(platform::UiObject& timerBar) : timerBar_(timerBar) {}

void TimerView::Update() {
    const platform::UiObject& gone = *timerBar_.children()[0];
    platform::UiObject& left = *timerBar_.children()[1];
    left.fillAmount = 1 - gone.fillAmount;
    // The quickened walk keeps its own colour; the ordinary timer is no warning.
    left.spriteColor = gone.spriteColor == ZloiScript::kSpeedBarColor ? kQuickLeftColor : kLeftColor;
}
