#pragma once
// The profile component: loads the profile from PlayerData.dat when the menu scene starts
// and writes it straight back; rolls the dungeon's layout. The profile's fields themselves
// live in the application context (Game::profile), one set per process.
#include <array>
#include <cstdint>
#include <string>

#include "platform/Component.h"

struct Game;

class APlayer : public platform::Component {
public:
    explicit APlayer(Game& game);

    // The start-up: the first component stays registered; every one loads and saves.
    void Awake() override;

    // Loads the profile from its file, or creates a new one when there is none.
    void YourData();
    // Copies the profile into its record and writes the file; needs no component.
    static void SaveYourData(Game& game);
    // Rolls a new layout: a stage type for every floor, none reached but the first.
    void NewStages();
    // A layout stamped before the current version is rolled again.
    void CheckVersion();

    // The stored record, in file order.
    struct PlayerData {
        float Zlo = 0;
        std::string name;
        int32_t DCount = 0;
        int32_t NewPlayer = 0;
        int32_t Tutorial = 0;
        std::array<int32_t, 100> StageType{};
        std::array<bool, 100> StageObs{};
        int32_t MaxStage = 0;
        int32_t CStage = 0;
        bool FirstStart = false;
        int32_t LastVersion = 0;
        std::array<bool, 10> DrevanNotes{};
        std::array<int32_t, 10> MyDrevanNotes{};
        std::array<bool, 10> BossDied{};
    };

    static constexpr const char* kFileName = "PlayerData.dat";
    static constexpr const char* kClassName = "APlayer+PlayerData";
    static constexpr int32_t kVersion = 58;

private:
    Game& game;
};
