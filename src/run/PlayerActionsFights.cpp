// Monsters and fights of the run controller.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "cardgame/CardGame.h"
#include "game/Codes.h"
#include "game/Game.h"
#include "game/Sounds.h"
#include "game/TextIds.h"
#include "growth/PlayerSkills.h"
#include "growth/Techniques.h"
#include "persistence/SaveSerial.h"
#include "platform/NumberFormat.h"
#include "platform/Saturating.h"
#include "platform/Sound.h"
#include "platform/UiObject.h"
#include "run/PlayerActions.h"
#include "run/PlayerPoints.h"
#include "shell/Tutorial.h"

namespace {

// One cell of the monster table: draws up to `last` give the kinds from..to (one kind, or
// a further draw among them).
struct MonsterCell {
    int32_t last;
    int32_t from;
    int32_t to;
};

// The kinds met by the floor reached, ten floors a row; the last row holds from 90 on.
// clang-format off
constexpr std::initializer_list<MonsterCell> kMonsterTable[10] = {
    {{899, 0, 0}, {988, 1, 1}, {998, 2, 2}, {999, 3, 9}},
    {{499, 0, 0}, {899, 1, 1}, {988, 2, 2}, {998, 3, 3}, {999, 4, 9}},
    {{299, 0, 0}, {599, 1, 1}, {899, 2, 2}, {988, 3, 3}, {998, 4, 4}, {999, 5, 9}},
    {{99, 0, 0}, {299, 1, 1}, {599, 2, 2}, {899, 3, 3}, {989, 4, 4}, {998, 5, 5}, {999, 6, 9}},
    {{29, 0, 0}, {149, 1, 1}, {299, 2, 2}, {499, 3, 3}, {799, 4, 4},
     {899, 5, 5}, {949, 6, 6}, {979, 7, 7}, {989, 8, 8}, {999, 9, 9}},
    {{9, 0, 0}, {39, 1, 1}, {149, 2, 2}, {249, 3, 3}, {449, 4, 4},
     {649, 5, 5}, {849, 6, 6}, {949, 7, 7}, {989, 8, 8}, {999, 9, 9}},
    {{0, 0, 0}, {10, 1, 1}, {50, 2, 2}, {100, 3, 3}, {250, 4, 4},
     {400, 5, 5}, {700, 6, 6}, {889, 7, 7}, {989, 8, 8}, {999, 9, 9}},
    {{9, 0, 3}, {99, 4, 4}, {199, 5, 5}, {399, 6, 6}, {699, 7, 7}, {989, 8, 8}, {999, 9, 9}},
    {{9, 0, 4}, {99, 5, 5}, {199, 6, 6}, {299, 7, 7}, {899, 8, 8}, {999, 9, 9}},
    {{9, 0, 5}, {199, 6, 6}, {399, 7, 7}, {599, 8, 8}, {999, 9, 9}},
};
// clang-format on

}  // namespace

void PlayerActions::StartFight() {
    if (fight::IsGuardian(BFight)) {
        // A guardian's chance is never worked out: it cannot be beaten by power.
        MyCurrentPower();
    } else {
        if (!Tutorial->FirstFightTutorial) {
            game_.profile.Tutorial = tutorial::kFight;
            Tutorial->ShowTutorial();
            Tutorial->FirstFightTutorial = true;
        }
        if (BFight <= fight::kTitledNext) NewMonster();
        MyCurrentPower();
        PS->AVileness();
        n = PPower * 100 / (PPower + MPower);
    }
    CurrentFight();
    FightButton->activeSelf = true;
    SS->SaveGame();
}

void PlayerActions::CurrentMonster() {
    platform::Random& random = game_.engine.random();
    RM = random.Range(0, 1000);
    const int row = std::clamp(platform::SaturatingInt(PP->StageLevel / 10), 0, 9);
    int32_t kind = 0;
    for (const MonsterCell& cell : kMonsterTable[row]) {
        if (RM > cell.last) continue;
        kind = cell.from == cell.to ? cell.from : random.Range(cell.from, cell.to + 1);
        break;
    }
    Monster = PP->MonsterPower[kind];
    CurrentMonsterName = PP->MonsterName[kind];
    MonsterPicture->sprite = "monster-" + std::to_string(kind);
    MonsterPicture->activeSelf = true;
    MPower = random.Range(0.0f, Monster) * PP->StageMultiplier;
    if (Boss5Curse == 3) MPower += MPower * PP->Boss5MonstersMods[kind];
}

void PlayerActions::NewMonster() {
    CurrentMonster();
    if (BFight != fight::kTitledNext) return;

    m = game_.engine.random().Range(1.0f, 5.0f);
    const auto& pa = game_.texts.PAText;
    CurrentMonsterName += m > 4   ? pa[text::kMonsterTitle[0]]
                          : m > 3 ? pa[text::kMonsterTitle[1]]
                          : m > 2 ? pa[text::kMonsterTitle[2]]
                                  : pa[text::kMonsterTitle[3]];
    MPower *= m;
    // Devil's Grin weakens titled monsters only.
    const int32_t grin = Tech->Abilities[technique::kDevilsGrin];
    if (grin >= 1) MPower -= MPower * 0.05f * grin;
    BFight = fight::kTitled;
    MonsterPicture->sprite += "-titled";
}

void PlayerActions::MyCurrentPower() {
    const float B = PP->PlayerPower;
    const float E = PP->EquipPower;
    const float S = PP->SwordPower;
    const int32_t L0 = Tech->Abilities[technique::kSwordMastery];
    const int32_t L1 = Tech->Abilities[technique::kDragonSteps];
    const int32_t L2 = Tech->Abilities[technique::kEyesOfTheAbyss];
    const int32_t L4 = Tech->Abilities[technique::kAbsolutePower];

    float P = B + E;
    if (L4 >= 1) P += B * L4 * 0.4f;
    if (L0 >= 1) P += S * L0;
    if (PP->TreeEvo[evo::kEquipped] == 1) {
        P += E;
        if (L0 >= 1) P += S * L0;
    }
    P = (P + P * Blessing) * Curse;
    P += P * PP->EPower;
    P = P * PS->MadFactor * PS->OFactor * PS->GFactor;
    if (L1 >= 1) P += P * PP->DSteps;
    PPower = P;

    if (L2 >= 1 && game_.engine.random().Range(0, 50) < L2) {
        UpdatePlayerLog(game_.texts.TechniquesText[text::kAbyssStrike]);
        PPower *= 10;
    }
}

void PlayerActions::CurrentFight() {
    const auto& pa = game_.texts.PAText;
    const int32_t appraisal = PS->Appraisal;

    // A titled monster is fought as titled by now and is not announced.
    if (BFight <= fight::kTitledNext)
        UpdatePlayerLog(pa[text::kAppraisalMet] + (appraisal >= 2 ? CurrentMonsterName + "." : "???."));

    const float d = 100 - n;
    const std::string& danger = d < 25   ? pa[text::kDangerMiserable]
                                : d < 50 ? pa[text::kDangerWeak]
                                : d < 75 ? pa[text::kDangerStrong]
                                         : pa[text::kDangerInfernal];
    const std::string enemy = pa[text::kEnemyMark] + danger + CurrentMonsterName + pa[text::kPowerLabel];
    if (appraisal == 1) {
        Text1->text = pa[text::kYouMark] + "???" + pa[text::kPowerLabel] + "???";
        Text2->text = pa[text::kEnemyMark] + "???" + pa[text::kPowerLabel] + "???";
    } else if (appraisal == 2) {
        Text1->text = pa[text::kYouMark] + PP->PlayerEvo + pa[text::kPowerLabel] + "???";
        Text2->text = enemy + "???";
    } else if (appraisal == 3) {
        Text1->text = pa[text::kYouMark] + PP->PlayerEvo + pa[text::kPowerLabel] + "???";
        Text2->text = enemy + platform::FormatWhole(MPower);
    } else if (appraisal >= 4) {
        Text1->text = pa[text::kYouMark] + PP->PlayerEvo + pa[text::kPowerLabel] + platform::FormatWhole(PPower);
        Text2->text = enemy + platform::FormatWhole(MPower);
        Text3->text = pa[text::kVictoryChance] + platform::FormatWhole(n) + "%";
    }

    if (fight::IsGuardian(BFight)) {
        const int g = fight::GuardianOf(BFight);
        Text2->text =
            pa[text::kEnemyMark] + game_.texts.BossInfo[text::kGuardianName[g - 1]] + pa[text::kPowerLabel] + "???";
        if (appraisal >= 4) Text3->text = pa[text::kVictoryChance] + "0%";
    }
}

void PlayerActions::AFight() {
    platform::Random& random = game_.engine.random();
    const auto& pa = game_.texts.PAText;

    if (fight::IsGuardian(BFight)) {
        const int g = fight::GuardianOf(BFight);
        if (PP->LPoints > 1) {
            platform::AddSaturating(PP->LPoints, -1);
            platform::AddSaturating(FightsLost, 1);
            game_.engine.sound->Play(sfx::kHit);
            if (g == guardian::kFirst) FrazaBossa(guardian::kFirst);
            SSS = EvilPayment(random.Range(0.0f, 1000.0f));
            UpdatePlayerLog("<color=#FFBA00>" + platform::FormatWhole(SSS) + pa[text::kEvilReceived]);
            PP->MyLifes();
            UpdatePlayerLog(pa[text::kBeaten]);
        } else {
            // At one life the guardian is settled by the card game, never by a life.
            if (g == guardian::kFirst) UpdatePlayerLog(game_.texts.BossFraza[text::kWardenOffersGame]);
            CardGame->CurrentBoss = g;
            CardGame->StartCardGame();
        }
        return;
    }

    // The first rule that applies settles the press; a rule draws only when reached.
    bool won = false;
    if (random.Range(0, 4) == 0 && PP->TreeEvo[evo::kOfDeath] == 1) {
        UpdatePlayerLog(pa[text::kEnemyDiesUnnoticed]);
        won = true;
    } else if (random.Range(0, 10) == 0 && PP->TreeEvo[evo::kTerrifying] == 1) {
        UpdatePlayerLog(pa[text::kEnemyFlees]);
        won = true;
    } else if (random.Range(0, 100) < 5 * PS->Cowardice && n < 50) {
        PS->ACowardice();
        return;
    } else if (random.Range(0.0f, 100.0f) <= n) {
        won = true;
    } else if (Tech->Abilities[technique::kRoyalWill] >= 1 &&
               random.Range(0, 100) < Tech->Abilities[technique::kRoyalWill]) {
        UpdatePlayerLog(game_.texts.TechniquesText[text::kWillOvercomesDefeat]);
        won = true;
    }

    if (won) {
        platform::AddSaturating(FightsWon, 1);
        BattleRewards(BFight <= fight::kOrdinary ? reward::kVictory : reward::kTitledVictory);
        EndFight();
    } else if (BFight > fight::kOrdinary) {
        // A titled monster stays: the same fight again, a life less.
        StartFight();
        BattleLoss();
    } else {
        EndFight();
        BattleLoss();
    }
}

void PlayerActions::EndFight() {
    PP->DSteps = 0;
    BFight = fight::kOrdinary;
    TimerBar->activeSelf = true;
    FightButton->activeSelf = false;
    MonsterPicture->activeSelf = false;
    Text1->text.clear();
    Text2->text.clear();
    Text3->text.clear();
    SS->SaveGame();
}

void PlayerActions::BattleLoss() {
    platform::Random& random = game_.engine.random();
    const auto& pa = game_.texts.PAText;
    UpdatePlayerLog(pa[text::kBeaten]);
    game_.engine.sound->Play(sfx::kHit);
    platform::AddSaturating(FightsLost, 1);

    const int32_t a = random.Range(0, 100);
    const auto& tree = PP->TreeEvo;
    if ((a < 15 && tree[evo::kTough] == 1) || (a < 30 && tree[evo::kSurvivalist] == 1) ||
        (a < 45 && tree[evo::kUndying] == 1)) {
        UpdatePlayerLog(pa[text::kSurvivedFight]);
    } else if (StageTypeNow() == stage::kDeath && random.Range(0, 100) <= 4) {
        PP->LPoints = 0;
    } else {
        platform::AddSaturating(PP->LPoints, -1);
    }

    if (random.Range(0, 100) < 5 * PS->Greed) PS->AGreed();
    if (random.Range(0, 100) < 20 * PS->Grudge) PS->AGrudge();

    SSS = EvilPayment(random.Range(0.0f, 500.0f));
    UpdatePlayerLog("<color=#FFBA00>" + platform::FormatWhole(SSS) + pa[text::kEvilReceived]);
    PP->MyLifes();
}
