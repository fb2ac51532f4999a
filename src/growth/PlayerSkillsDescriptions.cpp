// The skill descriptions and the information panel: each Appraisal grade adds a section.
#include <string>

#include "game/Codes.h"
#include "game/Game.h"
#include "growth/PlayerSkills.h"
#include "growth/Techniques.h"
#include "platform/NumberFormat.h"
#include "platform/UiObject.h"
#include "run/PlayerActions.h"
#include "run/PlayerPoints.h"

namespace {

constexpr const char* kSkillTag = "<color=#011485>";
constexpr const char* kInfoTag = "<color=#000D8E>";

}  // namespace

void PlayerSkills::ShowSkill(int s) {
    const auto& t = game_.texts.SkillsText;
    const std::string head = kSkillTag + t[text::kAppraisalHead];
    if (Appraisal == 1) DText->text = head + " I:</color>\n???";
    if (Appraisal < 2) return;
    DText->text = head + " II:</color>\n" + t[text::kSkillGrade[3 * s]] + "\n\n";
    if (Appraisal < 3) return;
    DText->text += head + " III:</color>\n" + t[text::kSkillGrade[3 * s + 1]] + "\n\n";
    if (Appraisal > 3) DText->text += head + " IV:</color>\n" + t[text::kSkillGrade[3 * s + 2]];
}

void PlayerSkills::ShowAppraisal() { ShowSkill(skill::kAppraisal); }
void PlayerSkills::ShowIntuition() { ShowSkill(skill::kIntuition); }
void PlayerSkills::ShowIntelligence() { ShowSkill(skill::kIntelligence); }
void PlayerSkills::ShowGreed() { ShowSkill(skill::kGreed); }
void PlayerSkills::ShowVileness() { ShowSkill(skill::kVileness); }
void PlayerSkills::ShowGrudge() { ShowSkill(skill::kGrudge); }
void PlayerSkills::ShowCowardice() { ShowSkill(skill::kCowardice); }
void PlayerSkills::ShowInsanity() { ShowSkill(skill::kInsanity); }
void PlayerSkills::ShowObsession() { ShowSkill(skill::kObsession); }
void PlayerSkills::ShowVanity() { ShowSkill(skill::kVanity); }

void PlayerSkills::ShowInfo() {
    AppraisalPanel->activeSelf = !AppraisalPanel->activeSelf;
    if (!AButtons[0]->activeSelf) AButtons[0]->activeSelf = true;

    const auto& t = game_.texts.SkillsText;
    const std::string head = kInfoTag + t[text::kAppraisalHead];
    const char* headers[3] = {" I:</color>\n", " II:</color>\n", " III:</color>\n"};
    for (int k = 0; k < 3; ++k) {
        std::string& s = AText[k]->text;
        s = head + headers[k];
        for (int line = 0; line < 4; ++line) s += t[text::kGameTip[4 * k + line]];
    }

    const int32_t mastery = Tech->Abilities[technique::kSwordMastery];
    const float equipment = PP->EquipPower + (mastery >= 1 ? PP->SwordPower * mastery : 0.0f);
    // The fourth header has always read "VI".
    AText[3]->text = head + " VI:</color>\n" + t[text::kOwnPower] +
                     platform::FormatWhole(PP->PlayerPower + PP->PlayerPower * PP->EPower) + ".\n" +
                     t[text::kEquipmentPower] + platform::FormatWhole(equipment) + ".\n" + t[text::kBlessings] +
                     platform::FormatWhole(PA->Blessing * 100) + t[text::kPowerPercent] + "\n" + t[text::kCurses] +
                     platform::FormatWhole(100 - PA->Curse * 100) + t[text::kPowerPercent];
    AText[4]->text = head + " V:</color>\n" + t[text::kFloorDanger] + platform::FormatWhole(PP->StageMultiplier * 100) +
                     "%.\n" + t[text::kKnowledgeMultiplier] + platform::FormatWhole(PP->StageExpMultiplier * 100) +
                     "%.\n" + t[text::kGeneMultiplier] + platform::FormatWhole(PP->StageGenMultiplier * 100) + "%.\n" +
                     t[text::kFroggyTip];
}
