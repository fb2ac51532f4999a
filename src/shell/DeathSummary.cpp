#include "shell/DeathSummary.h"

#include <algorithm>

#include "game/Game.h"
#include "game/TextIds.h"
#include "platform/NumberFormat.h"
#include "platform/UiObject.h"
#include "run/Codes.h"
#include "run/PlayerActions.h"
#include "run/PlayerPoints.h"

DeathSummary::DeathSummary(Game& game) : game_(game) {}

void DeathSummary::Start() { lastZlo_ = game_.profile.Zlo; }

void DeathSummary::Update() {
    // Spending in the shop takes nothing from what the run earned.
    const float zlo = game_.profile.Zlo;
    earned_ += std::max(0.0f, zlo - lastZlo_);
    lastZlo_ = zlo;
    if (!PA->DPanel->activeSelf) {
        floor_ = platform::FormatWhole(PP->StageLevel + 1);
        cause_ = Cause();
        told_ = false;
        return;
    }
    if (told_) return;
    const auto& ui = game_.texts.UiText;
    Text->text = ui[text::kFloorReached] + floor_ + "\n" + ui[text::kSlainBy] + cause_ + "\n" + ui[text::kEvilEarned] +
                 platform::FormatWhole(earned_);
    told_ = true;
}

std::string DeathSummary::Cause() const {
    const auto& ui = game_.texts.UiText;
    if (CardGamePanel->ActiveInHierarchy()) return ui[text::kSlainByCardGame];
    if (!PA->FightButton->ActiveInHierarchy()) return ui[text::kSlainByDungeon];
    if (fight::IsGuardian(PA->BFight)) return game_.texts.BossInfo[2 * (fight::GuardianOf(PA->BFight) - 1)];
    return PA->CurrentMonsterName;
}
