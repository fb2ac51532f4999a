#pragma once
// The profile component: loads the profile from PlayerData.dat when the menu scene starts
// and writes it straight back; rolls the dungeon's layout. The profile's fields themselves
// live in the application context (Game::profile), one set per process.
#include <cstdint>
#include <string>

#include "game/ProfileState.h"
#include "platform/Component.h"

struct Game;

namespace platform {
class Engine;
}

class APlayer : public platform::Component {
public:
    explicit APlayer(Game& game);

    // The start-up: the first component stays registered; every one loads and saves.
    void Awake() override;

    // Loads the profile from its file, or creates a new one when there is none.
    void YourData();
    // Copies the profile into its record and writes the file; needs no component.
    static void SaveYourData(Game& game);
    // Keeps a copy of a game file that was read only in part (members left out or reset),
    // before the repaired one replaces it; both game files use it.
    static void KeepOriginal(platform::Engine& engine, const std::string& name);
    // Rolls a new layout: a stage type for every floor, none reached but the first.
    void NewStages();
    // A layout stamped before the current version is rolled again.
    void CheckVersion();

    // The first profile component, registered with the application context; null before.
    static APlayer* Registered(Game& game);

    // The stored record, in file order (game/ProfileState.h).
    using PlayerData = ::PlayerData;

    static constexpr const char* kFileName = "PlayerData.dat";
    static constexpr const char* kClassName = "APlayer+PlayerData";
    static constexpr int32_t kVersion = 58;

private:
    Game& game_;
};
