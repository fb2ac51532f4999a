#pragma once
// A plain player for the simulator: takes one of the shown ways, presses Resume and the
// fight button, picks a chest, wears a stronger item, eats food when lives are low. It
// looks at the screen and the inventory and acts only through presses and drags.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "tools/drevan-sim/Driver.h"

struct Game;

struct RunResult {
    uint64_t seed = 0;
    int32_t floor = 1;
    int32_t rounds = 0;
    int32_t fightsWon = 0;
    int32_t fightsLost = 0;
    std::string end;
};

class Bot {
public:
    // `trace` receives each line the run writes (player log, debug log, saves); may be empty.
    using Trace = std::function<void(const std::string& kind, const std::string& text, int32_t round)>;

    Bot(Game& game, Driver& driver, Trace trace) : game_(game), driver_(driver), trace_(std::move(trace)) {}

    // Plays one run from the menu to its end and back to the menu. `choices_` draws the
    // bot's own choices, never the game's.
    RunResult Play(uint64_t seed, int32_t maxRounds);

private:
    void Frame();
    // The lines the log gained since the last look; traced.
    std::vector<std::string> NewLogLines();
    void TraceDebugAndSaves();
    // Wears a stronger item or eats food; gives whether it acted.
    bool TendInventory();
    uint64_t Fingerprint();
    int32_t LivesShown();
    void Abandon();

    Game& game_;
    Driver& driver_;
    Trace trace_;
    platform::SeededRandom choices_{1};
    RunResult result_;
    uint64_t logSeen_ = 0;  // the game's count of logged lines at the last look
    // What the trace last saw of each game file: its hash (0: absent) and members.
    struct SeenFile {
        uint64_t hash = 0;
        std::vector<std::string> members;
    };
    SeenFile files_[2];
    std::vector<std::pair<int, int>> triedWear_;
    int32_t eatTriedAt_ = -1;
};
