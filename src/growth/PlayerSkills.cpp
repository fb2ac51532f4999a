#include "growth/PlayerSkills.h"

#include "run/Codes.h"

PlayerSkills::PlayerSkills(Game& game) : game_(game) {}

void PlayerSkills::Start() {
    VileFactor = 0.25f;
    MadFactor = 1;
}

int32_t& PlayerSkills::Skill(int index) {
    switch (index) {
        case skill::kAppraisal: return Appraisal;
        case skill::kIntuition: return Intuition;
        case skill::kIntelligence: return Intelligence;
        case skill::kGreed: return Greed;
        case skill::kVileness: return Vileness;
        case skill::kGrudge: return Grudge;
        case skill::kCowardice: return Cowardice;
        case skill::kInsanity: return Insanity;
        case skill::kObsession: return Obsession;
        default: return Vanity;
    }
}

// The effects below come later, with the skills.
void PlayerSkills::AGreed() {}
void PlayerSkills::AGrudge() {}
void PlayerSkills::AVileness() {}
void PlayerSkills::ACowardice() {}
void PlayerSkills::AIntuition() {}
void PlayerSkills::AObsession() {}
void PlayerSkills::ifObsession() {}
void PlayerSkills::CheckWindows() {}
