#pragma once
// The hero's numbers for the current run: lives and their icons, gens, knowledge, the
// shown evil points, power, the floor reached and its multipliers, the bought evolution
// nodes and the monster tables. MyLifes is what every event calls after a change.
#include <array>
#include <cstdint>
#include <string>

#include "platform/Component.h"

struct Game;
struct SceneContext;
class Tutorial;
class Inventory;
class PlayerActions;
class Techniques;
class SaveSerial;

namespace platform {
class UiObject;
}

class PlayerPoints : public platform::Component {
public:
    explicit PlayerPoints(SceneContext& c);
    // Takes the peers it keeps from the scene's context, once every one is added.
    void Connect(const SceneContext& c);

    // Fills the monster tables in the current language.
    void Start() override;

    void MyLifes();
    // The kind of the monster of that name, a titled one's title after it; -1 for no kind.
    int32_t MonsterKind(const std::string& name) const;
    void NewEvilPrices();

    // References, supplied by the scene.
    ::Tutorial* Tutorial = nullptr;
    ::Inventory* Inventory = nullptr;
    PlayerActions* PA = nullptr;
    Techniques* Tech = nullptr;
    SaveSerial* SS = nullptr;

    int32_t LPoints = 3;
    int32_t LMax = 3;
    platform::UiObject* Life1 = nullptr;
    platform::UiObject* Life2 = nullptr;
    platform::UiObject* Life3 = nullptr;
    platform::UiObject* GenText = nullptr;
    platform::UiObject* ExpText = nullptr;
    platform::UiObject* ZloText = nullptr;
    float Gens = 0;
    float Exp = 0;
    float StageLevel = 0;
    float StageMultiplier = 1;
    float StageExpMultiplier = 1;
    float StageGenMultiplier = 1;
    float PlayerPower = 0;
    std::string PlayerEvo;
    std::array<float, 10> MonsterPower{};
    std::array<std::string, 10> MonsterName;
    std::array<float, 10> Boss5MonstersMods{};
    std::array<int32_t, 23> TreeEvo{};
    int32_t CEvo = 0;
    float EPower = 0;
    float EquipPower = 0;
    float SwordPower = 0;
    float DSteps = 0;
    std::array<float, 3> EPrice{};
    std::array<platform::UiObject*, 3> ETPrice{};

private:
    // Hands out a Froggy with its log line (the tutorial gifts of lost lives).
    void FroggyGift();

    Game& game_;
};
