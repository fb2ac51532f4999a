#pragma once
// The application context: what outlives scenes. The engine's services, and the
// process-level state of the profile and the text tables, which the first profile and
// text components register and later ones only refresh.
#include <string>

#include "game/ProfileState.h"
#include "game/TextTables.h"
#include "platform/Engine.h"

struct Game {
    explicit Game(platform::Engine& engine) : engine(engine) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    platform::Engine& engine;
    TextTables texts;
    // The profile's fields (APlayer owns their meaning, load and save).
    ProfileState profile;
    // The game scene carries the developer shortcuts (drevan --dev).
    bool dev = false;
    // The Hall of Fame's file as last written by this process.
    std::string historyWritten;
};
