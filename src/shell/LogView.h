#pragma once
// Shows the player log large enough to read: only its newest lines, in order from the top,
// the newest one on a brighter row. The log itself keeps its fifteen lines.
#include "platform/Component.h"
#include "platform/UiObject.h"

class PlayerActions;

class LogView : public platform::Component {
public:
    explicit LogView(PlayerActions& PA);

    // The rows' places are read from the first two rows as the layout lays them out.
    void Start() override;
    void Update() override;

    static constexpr int kShown = 6;
    platform::Color NewestBackground{};

private:
    PlayerActions& PA_;
    float top_ = 0;
    float step_ = 0;
};
