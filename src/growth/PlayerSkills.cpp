#include "growth/PlayerSkills.h"

PlayerSkills::PlayerSkills(Game& game) : game(game) {}

void PlayerSkills::Start() {
    VileFactor = 0.25f;
    MadFactor = 1;
}

int32_t& PlayerSkills::Skill(int index) {
    switch (index) {
        case 0: return Appraisal;
        case 1: return Intuition;
        case 2: return Intelligence;
        case 3: return Greed;
        case 4: return Vileness;
        case 5: return Grudge;
        case 6: return Cowardice;
        case 7: return Insanity;
        case 8: return Obsession;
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
