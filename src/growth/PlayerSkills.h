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

    int32_t Appraisal = 1;
    int32_t Intuition = -1;
    int32_t Intelligence = -1;
    int32_t Greed = -1;
    int32_t Vileness = -1;
    float VileFactor = 0;
    int32_t Grudge = -1;
    float GFactor = 1;
    int32_t Cowardice = -1;
    int32_t Insanity = -1;
    float MadFactor = 0;
    int32_t Obsession = -1;
    int32_t OWay = 0;
    float OFactor = 1;
    int32_t Vanity = -1;
    std::array<platform::UiObject*, 10> SkillWindows{};
    std::array<platform::UiObject*, 10> PlusButtons{};
    int32_t RRR = 0;
    std::string str;
    std::array<platform::UiObject*, 5> SEquip{};
    std::array<platform::UiObject*, 5> AText{};
    std::array<platform::UiObject*, 5> AButtons{};
    platform::UiObject* AppraisalPanel = nullptr;

private:
    Game& game_;
};
