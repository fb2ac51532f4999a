#pragma once
// The plus button of one skill: buys the skill's next star with knowledge. The stars shown
// are the purchase state; the grade is written from the star bought.
#include <array>
#include <cstdint>

#include "platform/Component.h"

struct Game;
class PlayerSkills;
class PlayerPoints;

namespace platform {
class UiObject;
}

class PlusButton : public platform::Component {
public:
    // The knowledge star k costs; buying it reaches grade k + 1.
    static constexpr std::array<float, 5> kStarCost{1, 10, 100, 1000, 10000};

    explicit PlusButton(Game& game);

    // Buy the next star of one skill each.
    void UpdateAppraisal();
    void UpdateIntuition();
    void UpdateIntelligence();
    void UpdateGreed();
    void UpdateVileness();
    void UpdateGrudge();
    void UpdateCowardice();
    void UpdateMadness();
    void UpdateObession();
    void UpdateVanity();
    // Refreshes the knowledge labels and retires the button of a complete skill.
    void UpdatePoints();

    // References, supplied by the scene.
    PlayerSkills* PS = nullptr;
    PlayerPoints* PP = nullptr;
    platform::UiObject* ThisButton = nullptr;
    std::array<platform::UiObject*, 5> Stars{};
    platform::UiObject* SkillPoints = nullptr;

private:
    // Buys the lowest hidden star from `firstStar` on that the knowledge pays for, writes
    // the grade and shows the star and, with it, reveal[k] when given.
    void Buy(int32_t& grade, int firstStar, const std::array<platform::UiObject*, 5>* reveal);

    Game& game_;
};
