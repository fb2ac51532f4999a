#include "growth/PlusButton.h"

#include <string>

#include "game/Game.h"
#include "game/Sounds.h"
#include "growth/PlayerSkills.h"
#include "platform/NumberFormat.h"
#include "platform/Sound.h"
#include "platform/UiObject.h"
#include "run/PlayerPoints.h"

PlusButton::PlusButton(Game& game) : game_(game) {}

void PlusButton::Buy(int32_t& grade, int firstStar, const std::array<platform::UiObject*, 5>* reveal) {
    for (int k = firstStar; k < 5; ++k) {
        if (Stars[k]->activeSelf || PP->Exp < kStarCost[k]) continue;
        PP->Exp -= kStarCost[k];
        grade = k + 1;
        Stars[k]->activeSelf = true;
        game_.engine.sound->Play(sfx::kSkillStar);
        if (reveal) (*reveal)[k]->activeSelf = true;
        return;
    }
}

// Appraisal's first star comes with the run.
void PlusButton::UpdateAppraisal() { Buy(PS->Appraisal, 1, &PS->AButtons); }
void PlusButton::UpdateIntuition() { Buy(PS->Intuition, 0, nullptr); }
void PlusButton::UpdateIntelligence() { Buy(PS->Intelligence, 0, &PS->SEquip); }
void PlusButton::UpdateGreed() { Buy(PS->Greed, 0, nullptr); }
void PlusButton::UpdateVileness() { Buy(PS->Vileness, 0, nullptr); }
void PlusButton::UpdateGrudge() { Buy(PS->Grudge, 0, nullptr); }
void PlusButton::UpdateCowardice() { Buy(PS->Cowardice, 0, nullptr); }
void PlusButton::UpdateMadness() { Buy(PS->Insanity, 0, nullptr); }
void PlusButton::UpdateObession() { Buy(PS->Obsession, 0, nullptr); }
void PlusButton::UpdateVanity() { Buy(PS->Vanity, 0, nullptr); }

void PlusButton::UpdatePoints() {
    const std::string knowledge = platform::FormatWhole(PP->Exp);
    PP->ExpText->text = knowledge;
    SkillPoints->text = game_.texts.OtherText[text::kKnowledgeLabel] + knowledge;
    if (Stars[4]->activeSelf) {
        ThisButton->activeSelf = false;
        ThisButton->parent()->spriteColor = {255, 0, 0, 255};
    }
}
