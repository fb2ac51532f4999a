#include "items/EatButton.h"

#include <string>

#include "game/Codes.h"
#include "game/Game.h"
#include "game/SceneContext.h"
#include "game/TextIds.h"
#include "growth/PlayerSkills.h"
#include "growth/Techniques.h"
#include "items/Inventory.h"
#include "items/ItemRows.h"
#include "items/UIItem.h"
#include "platform/NumberFormat.h"
#include "platform/Saturating.h"
#include "platform/UiObject.h"
#include "run/PlayerActions.h"
#include "run/PlayerPoints.h"
#include "shell/NotesScript.h"

EatButton::EatButton(SceneContext& c) : game_(c.game) {}

void EatButton::Connect(const SceneContext& c) {
    NS = c.NS;
    PP = c.PP;
    PA = c.PA;
    PS = c.PS;
    Tech = c.Tech;
    Inventory = c.Inventory;
}

void EatButton::OnDrop(platform::UiObject& dragged) {
    UIItem* item = Inventory->FindItem(dragged);
    // What cannot be eaten goes back to its slot at the end of the drag.
    if (!item || !Eats(*item)) return;
    Eat(*item);
    Inventory->RemoveItem(*item);
    PP->MyLifes();
}

bool EatButton::Eats(const UIItem& item) const {
    if (!items::IsItem(item.IId)) return false;
    return !items::kTypes[item.ItemType].omnivorousOnly || PP->TreeEvo[evo::kOmnivorous] == 1;
}

void EatButton::Eat(const UIItem& item) {
    const Eating& meal = items::kRows[item.IId].eating;
    if (meal.log >= 0) PA->UpdatePlayerLog(game_.texts.EatText[meal.log]);
    if (meal.power > 0) AddGain(Gain::Power, meal.power);
    if (meal.wickedness > 0) AddGain(Gain::Wickedness, meal.wickedness);
    if (meal.knowledge > 0) AddGain(Gain::Knowledge, meal.knowledge);
    if (meal.genes > 0) AddGain(Gain::Genes, meal.genes);
    AfterMeal(meal);
}

void EatButton::AfterMeal(const Eating& meal) {
    platform::Random& random = game_.engine.random();
    switch (meal.then) {
        case Then::kNothing: return;
        case Then::kLearn: Learn(meal.n); return;
        case Then::kOpenNote:
            ReadKnowledge(70, false);
            NS->OpenNewNote();
            return;
        case Then::kReadTablet:
            Tech->ReadAbilityBook();
            ReadKnowledge(70, false);
            return;
        case Then::kPoison: Poison(meal.n); return;
        case Then::kRestoreDrawn:
            R = random.Range(0, meal.n);
            RestoreLives(R);
            return;
        case Then::kLoseDrawn:
            R = random.Range(0, meal.n);
            LoseLives(R);
            return;
        case Then::kBloodClot:
            if (random.Range(0, 4) == 0) {
                if (random.Range(0, 2) == 0) LoseLives(2);
                else Poisoned();
            }
            return;
        case Then::kRestore: RestoreLives(meal.n); return;
    }
}

void EatButton::Learn(int skill) {
    // A book teaches a skill not yet known; the survival book teaches none.
    if (skill >= 0) {
        int32_t& grade = PS->Skill(skill);
        if (grade == -1) {
            grade = 0;
            if (platform::UiObject* window = PS->SkillWindows[skill]) window->activeSelf = true;
            PA->UpdatePlayerLog(game_.texts.EatText[text::kSkillLearned[skill - 1]]);
        }
    }
    ReadKnowledge(120, true);
}

void EatButton::AddGain(Gain kind, float max) {
    platform::Random& random = game_.engine.random();
    const auto& eat = game_.texts.EatText;
    float v = random.Range(0.0f, max);
    if (kind == Gain::Power) v *= PP->StageMultiplier;
    if (kind == Gain::Genes) v *= PP->StageGenMultiplier;
    if (kind == Gain::Knowledge) v *= PP->StageExpMultiplier;
    v = v + v * static_cast<float>(PP->TreeEvo[evo::kGourmet]);
    if ((kind == Gain::Genes && OnFloor(stage::kEvolution)) || (kind == Gain::Wickedness && OnFloor(stage::kEvil)) ||
        (kind == Gain::Knowledge && OnFloor(stage::kKnowledge)))
        v *= random.Range(1.0f, 5.0f);
    S = v;
    const std::string shown = platform::FormatWhole(v);
    switch (kind) {
        case Gain::Power:
            PP->PlayerPower += v;
            PA->UpdatePlayerLog(eat[text::kPowerIncreased] + shown + ".</color>");
            break;
        case Gain::Genes:
            PP->Gens += v;
            PA->UpdatePlayerLog(eat[text::kGenesIncreased] + shown + ".");
            break;
        case Gain::Wickedness:
            game_.profile.Zlo += v;
            PA->UpdatePlayerLog(eat[text::kWickednessIncreased] + shown + ".");
            break;
        case Gain::Knowledge:
            PP->Exp += v;
            PA->UpdatePlayerLog(eat[text::kKnowledgeIncreased] + shown + ".");
            break;
    }
}

void EatButton::ReadKnowledge(float max, bool floorBoost) {
    platform::Random& random = game_.engine.random();
    SSS = random.Range(0.0f, max) * PP->StageExpMultiplier;
    if (floorBoost && OnFloor(stage::kKnowledge)) SSS *= random.Range(1.0f, 5.0f);
    PP->Exp += SSS;
    PA->UpdatePlayerLog("<color=#7D7AFF>" + platform::FormatWhole(SSS) + game_.texts.PAText[text::kKnowledgeReceived]);
}

void EatButton::Poison(int k) {
    if (game_.engine.random().Range(0, k) == 0) Poisoned();
}

void EatButton::Poisoned() {
    platform::AddSaturating(PP->LPoints, -1);
    PA->UpdatePlayerLog(game_.texts.EatText[text::kPoisonedOneLife]);
}

void EatButton::LoseLives(int lives) {
    platform::AddSaturating(PP->LPoints, -lives);
    PA->UpdatePlayerLog(game_.texts.EatText[text::kPoisonedLives] + std::to_string(lives) +
                        game_.texts.EatText[text::kLivesLost]);
}

void EatButton::RestoreLives(int lives) {
    platform::AddSaturating(PP->LPoints, lives);
    PA->UpdatePlayerLog("<color=#75FF4F>" + std::to_string(lives) + game_.texts.EatText[text::kLivesRestored]);
}

bool EatButton::OnFloor(int stageType) const {
    const ProfileState& profile = game_.profile;
    return profile.StageType[profile.CStage] == stageType;
}
