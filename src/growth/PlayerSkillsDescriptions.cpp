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
    const std::string head = kSkillTag + t[0];
    if (Appraisal == 1) DText->text = head + " I:</color>\n???";
    if (Appraisal < 2) return;
    DText->text = head + " II:</color>\n" + t[16 + 3 * s] + "\n\n";
    if (Appraisal < 3) return;
    DText->text += head + " III:</color>\n" + t[17 + 3 * s] + "\n\n";
    if (Appraisal > 3) DText->text += head + " IV:</color>\n" + t[18 + 3 * s];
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
    const std::string head = kInfoTag + t[0];
    const char* headers[3] = {" I:</color>\n", " II:</color>\n", " III:</color>\n"};
    for (int k = 0; k < 3; ++k) {
        std::string& s = AText[k]->text;
        s = head + headers[k];
        for (int line = 0; line < 4; ++line) s += t[46 + 4 * k + line];
    }

    const int32_t mastery = Tech->Abilities[technique::kSwordMastery];
    const float equipment = PP->EquipPower + (mastery >= 1 ? PP->SwordPower * mastery : 0.0f);
    // The fourth header has always read "VI".
    AText[3]->text = head + " VI:</color>\n" + t[58] +
                     platform::FormatWhole(PP->PlayerPower + PP->PlayerPower * PP->EPower) + ".\n" + t[59] +
                     platform::FormatWhole(equipment) + ".\n" + t[60] + platform::FormatWhole(PA->Blessing * 100) +
                     t[11] + "\n" + t[61] + platform::FormatWhole(100 - PA->Curse * 100) + t[11];
    AText[4]->text = head + " V:</color>\n" + t[62] + platform::FormatWhole(PP->StageMultiplier * 100) + "%.\n" +
                     t[63] + platform::FormatWhole(PP->StageExpMultiplier * 100) + "%.\n" + t[64] +
                     platform::FormatWhole(PP->StageGenMultiplier * 100) + "%.\n" + t[65];
}
