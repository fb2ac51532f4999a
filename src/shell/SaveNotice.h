#pragma once
// The save notice over both scenes: a banner that tells the player when a game file came
// back from its last good copy.
#include "platform/Component.h"

struct Game;

namespace platform {
class UiObject;
}

class SaveNotice : public platform::Component {
public:
    explicit SaveNotice(Game& game);
    void Update() override;

    platform::UiObject* Banner = nullptr;
    platform::UiObject* Text = nullptr;

    // How long the restored-from-backup message stays, in seconds of game time.
    static constexpr double kRestoredShownFor = 8;

private:
    Game& game_;
    double restoredUntil_ = -1;
};
