#pragma once
// What the death panel tells of the run just ended: the floor reached, what killed the hero
// and the evil points earned; the same run goes into the Hall of Fame's history. The run's
// state is reset at the moment of death, so the summary is taken from the last frame the
// hero lived.
#include <array>
#include <string>

#include "platform/Component.h"

struct Game;
class PlayerActions;
class PlayerPoints;

namespace platform {
class UiObject;
}

class DeathSummary : public platform::Component {
public:
    explicit DeathSummary(Game& game);

    // After the run has started: a new player's gift is no earning.
    void Start() override;
    void Update() override;
    // Puts the run just ended into the history and waits until it is on disk; called at the
    // death, before the profile counts it.
    void Remember();

    // References, supplied by the layout.
    PlayerActions* PA = nullptr;
    PlayerPoints* PP = nullptr;
    platform::UiObject* CardGamePanel = nullptr;
    platform::UiObject* Text = nullptr;

private:
    std::string Cause() const;

    Game& game_;
    float lastZlo_ = 0;
    float earned_ = 0;
    double floorNumber_ = 1;
    std::string floor_;
    std::string cause_;
    std::string evolution_;
    std::array<int32_t, 10> skills_{};
    bool told_ = false;
};
