#pragma once
// The ten techniques, five parts each. Their levels drive chance and power effects across
// the run; learning parts from ability tablets is not built yet, so every level stays 0.
#include <array>
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "run/Codes.h"

struct Game;
class PlayerSkills;
class PlayerActions;

namespace platform {
class UiObject;
}

class Techniques : public platform::Component {
public:
    explicit Techniques(Game& game);

    // Teaches one random part; eating an ability tablet calls it.
    void ReadAbilityBook();

    // References, supplied by the scene.
    PlayerSkills* PS = nullptr;
    PlayerActions* PA = nullptr;
    platform::UiObject* DText = nullptr;

    // Self control fired: insanity and obsession do not force a way.
    bool SControl = false;
    std::array<platform::UiObject*, technique::kCount> AbilityWindows{};
    // Level 0..5 of each technique, derived from MyTec.
    std::array<int32_t, technique::kCount> Abilities{};
    std::array<std::string, 4> ASymbol;
    // MyTec[i][k]: part k of technique i is learned.
    std::array<std::array<bool, 5>, technique::kCount> MyTec{};

private:
    Game& game_;
};
