#include "items/EatButton.h"

#include <string>

#include "game/Game.h"
#include "game/TextIds.h"
#include "growth/PlayerSkills.h"
#include "growth/Techniques.h"
#include "items/Inventory.h"
#include "items/UIItem.h"
#include "platform/NumberFormat.h"
#include "platform/Saturating.h"
#include "platform/UiObject.h"
#include "run/Codes.h"
#include "run/PlayerActions.h"
#include "run/PlayerPoints.h"
#include "shell/NotesScript.h"

EatButton::EatButton(Game& game) : game_(game) {}

void EatButton::OnDrop(platform::UiObject& dragged) {
    UIItem* item = Inventory->FindItem(dragged);
    // What cannot be eaten goes back to its slot at the end of the drag.
    if (!item || !Eats(*item)) return;
    Eat(*item);
    Inventory->RemoveItem(*item);
    PP->MyLifes();
}

bool EatButton::Eats(const UIItem& item) const {
    switch (item.ItemType) {
        case itemtype::kBook:
        case itemtype::kFood:
        case itemtype::kNote:
        case itemtype::kAbilityTablet: return true;
        case itemtype::kTrash:
        case itemtype::kNiceStuff: return PP->TreeEvo[evo::kOmnivorous] == 1;
        default: return false;
    }
}

void EatButton::Eat(const UIItem& item) {
    const auto& eat = game_.texts.EatText;
    switch (item.ItemType) {
        case itemtype::kBook: EatBook(item.IId); return;
        case itemtype::kFood: EatFood(item.IId); return;
        case itemtype::kTrash:
        case itemtype::kNiceStuff: {
            const bool trash = item.ItemType == itemtype::kTrash;
            PA->UpdatePlayerLog(eat[trash ? 21 : 22]);
            AddGain(Gain::Power, trash ? 15 : 30);
            AddGain(Gain::Wickedness, trash ? 150 : 300);
            AddGain(Gain::Knowledge, trash ? 50 : 100);
            AddGain(Gain::Genes, trash ? 50 : 100);
            return;
        }
        case itemtype::kNote:
            ReadKnowledge(70, false);
            NS->OpenNewNote();
            return;
        case itemtype::kAbilityTablet:
            Tech->ReadAbilityBook();
            ReadKnowledge(70, false);
            return;
        default: return;
    }
}

void EatButton::EatBook(int id) {
    const auto& eat = game_.texts.EatText;
    PA->UpdatePlayerLog(eat[0]);
    // Book k teaches the skill after Appraisal, k + 1; the survival book teaches none.
    if (id <= item::kLastSkillBook) {
        int32_t& grade = PS->Skill(id + 1);
        if (grade == -1) {
            grade = 0;
            if (platform::UiObject* window = PS->SkillWindows[id + 1]) window->activeSelf = true;
            PA->UpdatePlayerLog(eat[id + 1]);
        }
    }
    ReadKnowledge(120, true);
}

void EatButton::EatFood(int id) {
    platform::Random& random = game_.engine.random();
    PA->UpdatePlayerLog(game_.texts.EatText[10]);
    switch (id) {
        case item::kFirstMushroom:  // delicious
            AddGain(Gain::Power, 30);
            AddGain(Gain::Genes, 30);
            Poison(4);
            break;
        case item::kEvilMushroom:
            AddGain(Gain::Wickedness, 1000);
            AddGain(Gain::Genes, 30);
            Poison(4);
            break;
        case item::kLastMushroom:  // luminous
            AddGain(Gain::Genes, 30);
            R = random.Range(0, 4);
            RestoreLives(R);
            break;
        case item::kScarySkull:
            AddGain(Gain::Power, 150);
            AddGain(Gain::Wickedness, 7000);
            AddGain(Gain::Knowledge, 300);
            AddGain(Gain::Genes, 300);
            R = random.Range(0, 7);
            LoseLives(R);
            break;
        case item::kLarva:
            AddGain(Gain::Genes, 30);
            Poison(10);
            break;
        case item::kBloodClot:
            AddGain(Gain::Genes, 200);
            if (random.Range(0, 4) == 0) {
                if (random.Range(0, 2) == 0) LoseLives(2);
                else Poisoned();
            }
            break;
        case item::kFroggy:
            AddGain(Gain::Genes, 60);
            RestoreLives(1);
            break;
        default: break;
    }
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
            PA->UpdatePlayerLog(eat[11] + shown + ".</color>");
            break;
        case Gain::Genes:
            PP->Gens += v;
            PA->UpdatePlayerLog(eat[12] + shown + ".");
            break;
        case Gain::Wickedness:
            game_.profile.Zlo += v;
            PA->UpdatePlayerLog(eat[14] + shown + ".");
            break;
        case Gain::Knowledge:
            PP->Exp += v;
            PA->UpdatePlayerLog(eat[19] + shown + ".");
            break;
    }
}

void EatButton::ReadKnowledge(float max, bool floorBoost) {
    platform::Random& random = game_.engine.random();
    SSS = random.Range(0.0f, max) * PP->StageExpMultiplier;
    if (floorBoost && OnFloor(stage::kKnowledge)) SSS *= random.Range(1.0f, 5.0f);
    PP->Exp += SSS;
    PA->UpdatePlayerLog("<color=#7D7AFF>" + platform::FormatWhole(SSS) + game_.texts.PAText[0]);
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
    PA->UpdatePlayerLog(game_.texts.EatText[text::kPoisonedLives] + std::to_string(lives) + game_.texts.EatText[16]);
}

void EatButton::RestoreLives(int lives) {
    platform::AddSaturating(PP->LPoints, lives);
    PA->UpdatePlayerLog("<color=#75FF4F>" + std::to_string(lives) + game_.texts.EatText[17]);
}

bool EatButton::OnFloor(int stageType) const {
    const ProfileState& profile = game_.profile;
    return profile.StageType[profile.CStage] == stageType;
}
