#include "app/EvoHints.h"

#include <algorithm>

#include "game/Game.h"
#include "game/TextIds.h"
#include "growth/EvoScript.h"
#include "growth/PlayerSkills.h"
#include "platform/NumberFormat.h"
#include "platform/UiObject.h"
#include "run/PlayerPoints.h"

EvoHints::EvoHints(Game& game) : game_(game) {}

void EvoHints::Start() {
    for (int n = 0; n < evo::kNodes; ++n) Costs[n]->text = platform::FormatWhole(EvoScript::kTree[n].cost);
    Refusal->text = game_.texts.UiText[text::kCannotAfford];
}

void EvoHints::Update() {
    for (int n = 0; n < evo::kNodes; ++n) {
        // The price stands on a node that can still be bought.
        const platform::UiObject& node = *ES->EvoButtons[n];
        Costs[n]->activeSelf = n != evo::kStartingBody && PP->TreeEvo[n] == 0 && node.interactable;
    }
    Refusal->activeSelf = refusal_ > 0;
    refusal_ = std::max(0.0f, refusal_ - game_.engine.clock.screenDeltaTime);
}

void EvoHints::BeforePress(int n) {
    const platform::UiObject& node = *ES->EvoButtons[n];
    offered_ = n != evo::kStartingBody && PP->TreeEvo[n] == 0 && node.interactable && node.ActiveInHierarchy();
}

void EvoHints::AfterPress(int n) {
    if (!offered_) return;
    if (PP->TreeEvo[n] == 0) {
        refusal_ = kRefusalTime;
        Refusal->activeSelf = true;
        return;
    }
    refusal_ = 0;
    // An open description tells of the node just bought: closed and opened again.
    if (ES->EvoDescription->activeSelf) {
        ES->infoButt();
        ES->infoButt();
    }
}

void EvoHints::Preview(int n) {
    // A hold on top of the keys' focus: the first preview gives way.
    EndPreview();
    previewing_ = true;
    const auto& t = game_.texts;
    const std::string& name = n <= evo::kEquipped ? t.DText[text::kFormName[n]] : t.EvoText[text::kEvoName[n - 1]];
    // The Appraisal hides a node's effect as it hides the description's.
    ES->EDText->text = name + "\n\n" + (PS->Appraisal <= 2 ? std::string("???") : ES->Description(n));
    // A strip across the half of the tree away from the node, which stays in sight; it lets
    // presses through, so that the keys' focus can still reach the nodes beneath.
    platform::UiObject& box = *ES->EvoDescription;
    described_ = box.activeSelf;
    boxRect_ = box.rect;
    textRect_ = ES->EDText->rect;
    const float y = ES->EvoButtons[n]->rect.y > 0 ? -kPreviewY : kPreviewY;
    box.rect = {0, y, kPreviewW, kPreviewH};
    ES->EDText->rect = {0, 0, kPreviewW - 40, kPreviewH - 40};
    box.raycastTarget = false;
    box.activeSelf = true;
}

void EvoHints::EndPreview() {
    if (!previewing_) return;
    previewing_ = false;
    // What the panel showed before comes back.
    platform::UiObject& box = *ES->EvoDescription;
    box.activeSelf = false;
    box.rect = boxRect_;
    box.raycastTarget = true;
    ES->EDText->rect = textRect_;
    if (described_) ES->infoButt();
}
