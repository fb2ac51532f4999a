#pragma once
// The save notice over both scenes: a banner that stays while the game's files cannot be
// written, and tells the player for a few seconds when a file came back from its last
// good copy.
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
    static constexpr float kRestoredShownFor = 8;

private:
    Game& game_;
    bool showRestored_ = false;
};
