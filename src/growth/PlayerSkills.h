#pragma once
// The ten personality skills: their grades, the three power multipliers and the state of an
// obsession. The run controller calls the skills' effects at their moments; the effects
// themselves, and raising the grades, are not built yet.
#include <array>
#include <cstdint>
#include <string>

#include "platform/Component.h"

struct Game;
class Resume;
class PlayerActions;
class PlayerPoints;
class Techniques;
class Inventory;

namespace platform {
class UiObject;
}

class PlayerSkills : public platform::Component {
public:
    explicit PlayerSkills(Game& game);

    // Sets VileFactor and MadFactor for the run.
    void Start() override;

    // The grade of a skill by its index 0..9 (Appraisal .. Vanity).
    int32_t& Skill(int index);

    void AGreed();
    void AGrudge();
    void AVileness();
    void ACowardice();
    void AIntuition();
    void AObsession();
    void ifObsession();
    void CheckWindows();

    // References, supplied by the scene.
    ::Resume* ResumeS = nullptr;
    platform::UiObject* DText = nullptr;
    PlayerActions* PA = nullptr;
    PlayerPoints* PP = nullptr;
    Techniques* Tech = nullptr;
    ::Inventory* Inventory = nullptr;

    int32_t Appraisal = 0;
    int32_t Intuition = 0;
    int32_t Intelligence = 0;
    int32_t Greed = 0;
    int32_t Vileness = 0;
    float VileFactor = 0;
    int32_t Grudge = 0;
    float GFactor = 0;
    int32_t Cowardice = 0;
    int32_t Insanity = 0;
    float MadFactor = 0;
    int32_t Obsession = 0;
    int32_t OWay = 0;
    float OFactor = 0;
    int32_t Vanity = 0;
    std::array<platform::UiObject*, 10> SkillWindows{};
    std::array<platform::UiObject*, 10> PlusButtons{};
    int32_t RRR = 0;
    std::string str;
    std::array<platform::UiObject*, 5> SEquip{};
    std::array<platform::UiObject*, 5> AText{};
    std::array<platform::UiObject*, 5> AButtons{};
    platform::UiObject* AppraisalPanel = nullptr;

private:
    Game& game;
};
