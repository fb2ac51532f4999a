#include "shell/DeathSummary.h"

#include <algorithm>

#include "game/Game.h"
#include "game/TextIds.h"
#include "growth/PlayerSkills.h"
#include "platform/NumberFormat.h"
#include "platform/UiObject.h"
#include "run/Codes.h"
#include "run/PlayerActions.h"
#include "run/PlayerPoints.h"
#include "shell/History.h"

// A death at the scene's start (a card game lost before it was left) comes before Start.
DeathSummary::DeathSummary(Game& game) : game_(game), lastZlo_(game.profile.Zlo) {}

void DeathSummary::Start() { lastZlo_ = game_.profile.Zlo; }

void DeathSummary::Update() {
    // Spending in the shop takes nothing from what the run earned.
    const float zlo = game_.profile.Zlo;
    earned_ += std::max(0.0f, zlo - lastZlo_);
    lastZlo_ = zlo;
    if (!PA->DPanel->activeSelf) {
        floorNumber_ = PP->StageLevel + 1;
        floor_ = platform::FormatWhole(floorNumber_);
        cause_ = Cause();
        evolution_ = PP->PlayerEvo;
        for (int i = 0; i < 10; ++i) skills_[i] = PA->PS->Skill(i);
        told_ = false;
        return;
    }
    if (told_) return;
    const auto& ui = game_.texts.UiText;
    Text->text = ui[text::kFloorReached] + floor_ + "\n" + ui[text::kSlainBy] + cause_ + "\n" + ui[text::kEvilEarned] +
                 platform::FormatWhole(earned_);
    told_ = true;
}

void DeathSummary::Remember() {
    const float zlo = game_.profile.Zlo;
    earned_ += std::max(0.0f, zlo - lastZlo_);
    lastZlo_ = zlo;
    RunRecord run;
    run.when = history::Now();
    // A name from elsewhere may be any length; the history keeps what a name can hold.
    run.name = platform::Utf8Clipped(game_.profile.Pname, kNameLimit);
    run.floor = static_cast<int64_t>(platform::RoundHalfEven(floorNumber_));
    run.rounds = PA->Rounds;
    run.fightsWon = PA->FightsWon;
    run.fightsLost = PA->FightsLost;
    run.cause = cause_;
    run.evolution = evolution_;
    std::copy(skills_.begin(), skills_.end(), run.skills.begin());
    run.evil = static_cast<int64_t>(platform::RoundHalfEven(earned_));
    run.death = game_.profile.DCount;
    history::Append(game_.engine.files, game_.engine.log, run, game_.historyWritten);
    // A kill after this leaves the history ahead of the profile at most, which its reader settles.
    game_.engine.files.WaitFor(history::kFileName);
}

std::string DeathSummary::Cause() const {
    const auto& ui = game_.texts.UiText;
    if (CardGamePanel->ActiveInHierarchy()) return ui[text::kSlainByCardGame];
    if (!PA->FightButton->ActiveInHierarchy()) return ui[text::kSlainByDungeon];
    if (fight::IsGuardian(PA->BFight)) return game_.texts.BossInfo[2 * (fight::GuardianOf(PA->BFight) - 1)];
    return PA->CurrentMonsterName;
}
