#include "app/DeathSummary.h"

#include <algorithm>

#include "app/DeathCause.h"
#include "app/History.h"
#include "game/Codes.h"
#include "game/Game.h"
#include "game/TextIds.h"
#include "growth/PlayerSkills.h"
#include "platform/NumberFormat.h"
#include "platform/UiObject.h"
#include "run/PlayerActions.h"
#include "run/PlayerPoints.h"
#include "shell/LManager.h"

namespace {

// A whole number for the record; a file from elsewhere may hold any float, so it stops at a
// quadrillion either way, and NaN counts as 0.
int64_t Whole(double v) {
    return v == v ? static_cast<int64_t>(std::clamp(platform::RoundHalfEven(v), -1e15, 1e15)) : 0;
}

// The evolution is kept as it was named when the run ended: a name the game knows, in either
// language, is told in the language of the moment.
std::string EvolutionName(const TextTables& texts, const std::string& words) {
    for (const char* lang : {"en_US", "ru_RU"})
        for (int n = 0; n < evo::kNodes; ++n) {
            if (n <= evo::kEquipped && words == LManager::Text(lang, "DText", text::kFormName[n]))
                return texts.DText[text::kFormName[n]];
            if (n > 0 && words == LManager::Text(lang, "EvoText", text::kEvoName[n - 1]))
                return texts.EvoText[text::kEvoName[n - 1]];
        }
    return words;
}

}  // namespace

// A death at the scene's start (a card game lost before it was left) comes before Start.
DeathSummary::DeathSummary(Game& game) : game_(game), lastZlo_(game.profile.Zlo) {}

void DeathSummary::Start() { lastZlo_ = game_.profile.Zlo; }

void DeathSummary::Update() {
    // Spending in the shop takes nothing from what the run earned.
    const float zlo = game_.profile.Zlo;
    PA->EvilEarned += std::max(0.0f, zlo - lastZlo_);
    lastZlo_ = zlo;
    if (PA->DPanel->activeSelf) return;
    floorNumber_ = PP->StageLevel + 1;
    cause_ = Cause();
    evolution_ = PP->PlayerEvo;
    for (int i = 0; i < 10; ++i) skills_[i] = PA->PS->Skill(i);
    logSeen_ = PA->LinesLogged;
}

void DeathSummary::Remember() {
    const float zlo = game_.profile.Zlo;
    PA->EvilEarned += std::max(0.0f, zlo - lastZlo_);
    lastZlo_ = zlo;
    // A trap, a spring or a meal that took the last life said so in the log as it did.
    const uint64_t fresh = std::min<uint64_t>(PA->LinesLogged - logSeen_, static_cast<uint64_t>(PA->LogLength));
    for (int32_t i = PA->LogLength - static_cast<int32_t>(fresh); i < PA->LogLength && cause_ == cause::kDungeon; ++i)
        if (std::string harm = cause::Harm(game_.texts, PA->PlayerLog[i]->text); !harm.empty()) cause_ = harm;
    RunRecord run;
    run.when = history::Now();
    // A name from elsewhere may be any length; the history keeps what a name can hold.
    run.name = platform::Utf8Clipped(game_.profile.Pname, kNameLimit);
    run.floor = Whole(floorNumber_);
    run.rounds = PA->Rounds;
    run.fightsWon = PA->FightsWon;
    run.fightsLost = PA->FightsLost;
    run.causeCode = cause_;
    run.cause = cause::Text(game_.texts, cause_);
    run.evolution = evolution_;
    std::copy(skills_.begin(), skills_.end(), run.skills.begin());
    run.evil = Whole(PA->EvilEarned);
    run.death = game_.profile.DCount;
    Text->text = DescribeRun(game_.texts, run);
    history::Append(game_.engine.files, game_.engine.log, run, game_.historyWritten);
    // A kill after this leaves the history ahead of the profile at most, which its reader settles.
    game_.engine.files.WaitFor(history::kFileName);
}

std::string DeathSummary::Cause() const {
    if (CardGamePanel->ActiveInHierarchy()) return cause::kCardGame;
    if (!PA->FightButton->ActiveInHierarchy()) return cause::kDungeon;
    if (fight::IsGuardian(PA->BFight)) return cause::Guardian(fight::GuardianOf(PA->BFight));
    const std::string& name = PA->CurrentMonsterName;
    const int kind = PP->MonsterKind(name);
    if (kind < 0) return cause::kDungeon;
    const std::string& kindName = game_.texts.OtherText[text::kMonsterNames[kind]];
    for (int title = text::kMonsterTitle.front(); title <= text::kMonsterTitle.back(); ++title)
        if (name == kindName + game_.texts.PAText[title]) return cause::Monster(kind, title);
    return cause::Monster(kind, -1);
}

std::string DescribeRun(const TextTables& texts, const RunRecord& run) {
    const auto& ui = texts.UiText;
    // A line written before causes were codes is read from its words; words the game does
    // not know are shown as they were written.
    const std::string known = cause::Text(texts, run.causeCode.empty() ? cause::FromWords(run.cause) : run.causeCode);
    std::string skills;
    for (std::size_t i = 0; i < run.skills.size(); ++i) {
        if (run.skills[i] <= 0) continue;
        if (!skills.empty()) skills += ", ";
        skills += texts.DText[text::kSkillName[i]] + " " + std::to_string(run.skills[i]);
    }
    return ui[text::kFloorReached] + std::to_string(run.floor) + "\n" + ui[text::kSlainBy] +
           (known.empty() ? run.cause : known) + "\n" + ui[text::kRunRounds] + std::to_string(run.rounds) + "\n" +
           ui[text::kRunFightsWon] + std::to_string(run.fightsWon) + "\n" + ui[text::kRunFightsLost] +
           std::to_string(run.fightsLost) + "\n" + ui[text::kRunEvolution] + EvolutionName(texts, run.evolution) +
           "\n" + ui[text::kRunSkills] + (skills.empty() ? "-" : skills) + "\n" + ui[text::kEvilEarned] +
           std::to_string(run.evil);
}
