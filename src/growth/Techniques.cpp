#include "growth/Techniques.h"

#include "game/Game.h"
#include "game/SceneContext.h"
#include "growth/PlayerSkills.h"
#include "platform/UiObject.h"
#include "run/PlayerActions.h"

namespace {

constexpr platform::Color kCounts{255, 255, 255, 255};
constexpr platform::Color kPastGap{255, 255, 255, 84};  // a third of full opacity
constexpr platform::Color kMastered{255, 32, 32, 255};
constexpr const char* kTag = "<color=#FF7C8E>";

}  // namespace

Techniques::Techniques(SceneContext& c) : game_(c.game) { c.Tech = this; }

void Techniques::Connect(const SceneContext& c) {
    PS = c.PS;
    PA = c.PA;
}

void Techniques::ReadAbilityBook() {
    platform::Random& random = game_.engine.random();
    const int a = random.Range(0, technique::kCount);
    const int b = random.Range(0, 5);
    const auto& t = game_.texts.TechniquesText;
    PA->UpdatePlayerLog(t[text::kAbilityLearned] + "<color=#FFFF92>" + t[text::kTechniqueName[a]] +
                        "</color><color=#FF8686>" + t[text::kAbilityPart] + std::to_string(b + 1) + " </color>");
    if (MyTec[a][b]) {
        PA->UpdatePlayerLog(t[text::kNothingNewLearned]);
        return;
    }
    MyTec[a][b] = true;
    UpdatePlayerAbilities();
}

void Techniques::UpdatePlayerAbilities() {
    Abilities.fill(0);
    for (int i = 0; i < technique::kCount; ++i) {
        platform::UiObject& window = *AbilityWindows[i];
        int learned = 0;
        for (int k = 0; k < 5; ++k) {
            platform::UiObject& marker = *window.children()[k + 1];
            marker.activeSelf = MyTec[i][k];
            if (!MyTec[i][k]) continue;
            ++learned;
            // A part counts only once every part before it is learned.
            if (k == Abilities[i]) {
                ++Abilities[i];
                marker.sprite = ASymbol[3];
                marker.spriteColor = kCounts;
            } else {
                marker.sprite = ASymbol[1];
                marker.spriteColor = kPastGap;
            }
        }
        if (Abilities[i] == 5) window.spriteColor = kMastered;
        window.activeSelf = learned > 0;
    }
}

void Techniques::ShowTechnique(int i) {
    const auto& t = game_.texts.TechniquesText;
    const std::string head = kTag + game_.texts.SkillsText[text::kAppraisalHead];
    const int32_t a = PS->Appraisal;
    if (a == 1) DText->text = head + " I:</color>\n???";
    if (a >= 2) DText->text = head + " II:</color>\n" + t[text::kTechniqueAbout[i]] + "\n\n";
    if (a >= 3) DText->text += head + " III:</color>\n" + t[text::kTechniqueEffect[i]] + "\n\n";
    if (a >= 4) DText->text += head + " IV:</color>\n" + t[text::kTechniqueGain[i]];
}

void Techniques::ShowSMastery() { ShowTechnique(technique::kSwordMastery); }
void Techniques::ShowDSteps() { ShowTechnique(technique::kDragonSteps); }
void Techniques::ShowAEyes() { ShowTechnique(technique::kEyesOfTheAbyss); }
void Techniques::ShowIFrame() { ShowTechnique(technique::kUnbreakableFoundation); }
void Techniques::ShowAPower() { ShowTechnique(technique::kAbsolutePower); }
void Techniques::ShowDSmirk() { ShowTechnique(technique::kDevilsGrin); }
void Techniques::ShowSControl() { ShowTechnique(technique::kSelfControl); }
void Techniques::ShowEAlertness() { ShowTechnique(technique::kConstantVigilance); }
void Techniques::ShowISoul() { ShowTechnique(technique::kImmortalSoul); }
void Techniques::ShowKWill() { ShowTechnique(technique::kRoyalWill); }
