#pragma once
// The ten personality skills: their grades, the three power multipliers and the state of an
// obsession. The run controller calls the skills' effects at their moments; the skill
// windows call the descriptions, and the information button the information panel.
#include <array>
#include <cstdint>
#include <string>

#include "platform/Component.h"

struct Game;
struct SceneContext;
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
    explicit PlayerSkills(SceneContext& c);
    // Takes the peers it keeps from the scene's context, once every one is added.
    void Connect(const SceneContext& c);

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
    // Self control may fire at insanity and obsession; it sets Tech->SControl.
    void SelfControlCheck();

    // Descriptions of the skills, by the Appraisal grade.
    void ShowAppraisal();
    void ShowIntuition();
    void ShowIntelligence();
    void ShowGreed();
    void ShowVileness();
    void ShowGrudge();
    void ShowCowardice();
    void ShowInsanity();
    void ShowObsession();
    void ShowVanity();
    // Opens or closes the information panel and rewrites its five sections.
    void ShowInfo();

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
    float VileFactor = 0.25f;
    int32_t Grudge = -1;
    float GFactor = 1;
    int32_t Cowardice = -1;
    int32_t Insanity = -1;
    float MadFactor = 1;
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
    // Writes the description of skill s into DText.
    void ShowSkill(int s);

    Game& game_;
};
