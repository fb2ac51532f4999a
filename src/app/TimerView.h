#pragma once
// Shows the round's timer as the time left: a bar full at the round's start that drains,
// drawn under the seconds. The game's own fill (the time gone) stays as the game sets it,
// unseen.
#include "platform/Component.h"
#include "platform/UiObject.h"

class TimerView : public platform::Component {
public:
    // `timerBar`: child 0 the game's fill, child 1 the seconds, which carry the bar shown.
    explicit TimerView(platform::UiObject& timerBar);

    void Update() override;

    // Both dark enough for the white seconds over them.
    static constexpr platform::Color kLeftColor{86, 104, 132, 255};
    static constexpr platform::Color kQuickLeftColor{20, 120, 64, 255};

private:
    platform::UiObject& timerBar_;
};
