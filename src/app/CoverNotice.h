#pragma once
// The round's clock runs under the panels, so a fight or a guardian can start where the
// player does not look. When one starts while the log is covered, a notice says so over
// every panel, with a sound, until the log is in sight again or a few seconds pass.
#include "platform/Component.h"

struct Game;
class LogView;
class PlayerActions;

namespace platform {
class UiObject;
}

class CoverNotice : public platform::Component {
public:
    static constexpr float kShowTime = 4;

    explicit CoverNotice(Game& game);
    void Start() override;
    void Update() override;

    PlayerActions* PA = nullptr;
    LogView* Log = nullptr;
    platform::UiObject* Notice = nullptr;
    platform::UiObject* Text = nullptr;

private:
    Game& game_;
    bool fighting_ = false;
    float left_ = 0;
};
