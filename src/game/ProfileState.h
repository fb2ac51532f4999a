#pragma once
// What the game remembers about the player across runs: one set per process, kept in the
// application context and shared by both scenes. The profile component loads and saves it.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/Component.h"

// The profile's stored record (APlayer+PlayerData), in file order.
struct PlayerData {
    float Zlo = 0;
    std::optional<std::string> name = std::string();  // another writer may leave it null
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

// The longest hero's name the menu takes, in characters (code points).
constexpr int kNameLimit = 32;

struct ProfileState {
    // The first profile component (an APlayer); it stays registered for the rest of the process.
    std::unique_ptr<platform::Component> instance;
    // The record last read or written; kept between saves.
    PlayerData Pdata;
    // The record as last handed to the writer: a profile unchanged since is handed over as
    // the same snapshot, not copied again at every step.
    std::shared_ptr<PlayerData> handedOver;
    // Set when an unreadable profile file could not be moved aside: it is never overwritten,
    // so the profile stays in memory only, until a later load finds the file gone or moved.
    bool keepUnreadableFile = false;
    // Set when an unreadable game file was replaced by its last good copy; the save notice
    // tells the player once and clears it.
    bool restoredFromBackup = false;

    std::string Pname;
    int32_t DCount = 0;
    float Zlo = 0;
    int32_t NewPlayer = 0;
    int32_t Tutorial = 0;
    std::array<int32_t, 100> StageType{};
    std::array<bool, 100> StageObs{};
    int32_t CStage = 0;
    int32_t MaxStage = 0;
    bool FirstStart = false;
    int32_t LastVersion = 0;
    std::array<bool, 10> DrevanNotes{};
    std::array<int32_t, 10> MyDrevanNotes{};
    std::array<bool, 10> BossDied{};
};
