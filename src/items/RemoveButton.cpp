#include "items/RemoveButton.h"

#include "game/Codes.h"
#include "game/Game.h"
#include "game/SceneContext.h"
#include "growth/Techniques.h"
#include "items/Inventory.h"
#include "items/UIItem.h"
#include "platform/NumberFormat.h"
#include "platform/Saturating.h"
#include "platform/UiObject.h"
#include "run/PlayerActions.h"
#include "run/PlayerPoints.h"

RemoveButton::RemoveButton(SceneContext& c) : game_(c.game) {}

void RemoveButton::Connect(const SceneContext& c) {
    PA = c.PA;
    PP = c.PP;
    Tech = c.Tech;
    Inventory = c.Inventory;
}

void RemoveButton::OnDrop(platform::UiObject& dragged) {
    UIItem* item = Inventory->FindItem(dragged);
    if (!item) return;
    const int id = item->IId;
    // Gone before the numbers are saved, so a restored run cannot throw it away again.
    Inventory->RemoveItem(*item);
    if (id == item::kFroggy && game_.engine.random().Range(0, 5) == 0) FroggyReward();
    if (id == item::kScarySkull) EvilCurse();
}

void RemoveButton::FroggyReward() {
    const TextTables& t = game_.texts;
    PA->UpdatePlayerLog(t.OtherText[text::kFroggyLovesYou]);
    S = Gain(200, PP->StageMultiplier);
    PP->PlayerPower += S;
    PA->UpdatePlayerLog(t.EatText[text::kPowerIncreased] + platform::FormatWhole(S) + ".</color>");
    S = Gain(5000, 1);
    game_.profile.Zlo += S;
    PA->UpdatePlayerLog(t.EatText[text::kWickednessIncreased] + platform::FormatWhole(S) + ".");
    S = Gain(200, PP->StageExpMultiplier);
    PP->Exp += S;
    PA->UpdatePlayerLog("<color=#7D7AFF>" + platform::FormatWhole(S) + t.PAText[text::kKnowledgeReceived]);
    S = Gain(200, PP->StageGenMultiplier);
    PP->Gens += S;
    PA->UpdatePlayerLog(t.EatText[text::kGenesIncreased] + platform::FormatWhole(S) + ".");
    PP->MyLifes();
}

void RemoveButton::EvilCurse() {
    const TextTables& t = game_.texts;
    if (PP->TreeEvo[evo::kFallen] == 1) {
        platform::AddSaturating(PP->LPoints, 1);
        PP->MyLifes();
        PA->UpdatePlayerLog(t.EatText[text::kEvilCurseLifeRestored]);
        return;
    }
    const int level = Tech->Abilities[technique::kConstantVigilance];
    if (level >= 1 && game_.engine.random().Range(0, 20) < level) {
        PA->UpdatePlayerLog(t.TechniquesText[text::kCurseAvoided]);
        return;
    }
    platform::AddSaturating(PP->LPoints, -1);
    PP->MyLifes();
    PA->UpdatePlayerLog(t.EatText[text::kEvilCurseLifeLost]);
}

float RemoveButton::Gain(float max, float multiplier) {
    platform::Random& random = game_.engine.random();
    const float v = random.Range(0.0f, max) * multiplier;
    return v * random.Range(1.0f, 5.0f);
}
