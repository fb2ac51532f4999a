#pragma once
// What the death panel tells of the run just ended: the floor reached, what killed the hero,
// the rounds, the fights won and lost, the evolution, the skills and the evil points earned;
// the same run goes into the Hall of Fame's history. The run's state is reset at the moment
// of death, so the summary is taken from the last frame the hero lived, and the log lines
// since then tell a trap or a poison that took the last life.
#include <array>
#include <cstdint>
#include <string>

#include "platform/Component.h"

struct Game;
struct RunRecord;
struct TextTables;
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
    // The cause's code as the frame stands: the fight under way, the card game or the dungeon.
    std::string Cause() const;

    Game& game_;
    float lastZlo_ = 0;
    double floorNumber_ = 1;
    std::string cause_;
    std::string evolution_;
    std::array<int32_t, 10> skills_{};
    uint64_t logSeen_ = 0;
};

// The run told line by line, in the language of the moment, for the death panel and the Hall
// of Fame's record of it.
std::string DescribeRun(const TextTables& texts, const RunRecord& run);
