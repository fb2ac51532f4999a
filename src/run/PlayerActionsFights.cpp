// Monsters and fights of the run controller.
#include <algorithm>
#include <string>
#include <vector>

#include "cardgame/CardGame.h"
#include "growth/PlayerSkills.h"
#include "growth/Techniques.h"
#include "persistence/SaveSerial.h"
#include "platform/NumberFormat.h"
#include "platform/UiObject.h"
#include "run/PlayerActions.h"
#include "run/PlayerPoints.h"
#include "shell/Game.h"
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
const std::vector<MonsterCell> kMonsterTable[10] = {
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

bool IsGuardian(int32_t fight) { return fight == 10 || fight == 20 || fight == 30 || fight == 40 || fight == 50; }

}  // namespace

void PlayerActions::StartFight() {
    if (IsGuardian(BFight)) {
        // A guardian's chance is never worked out: it cannot be beaten by power.
        MyCurrentPower();
    } else {
        if (!Tutorial->FirstFightTutorial) {
            game.profile.Tutorial = 10;
            Tutorial->ShowTutorial();
            Tutorial->FirstFightTutorial = true;
        }
        if (BFight <= 1) NewMonster();
        MyCurrentPower();
        PS->AVileness();
        n = PPower * 100 / (PPower + MPower);
    }
    CurrentFight();
    FightButton->activeSelf = true;
    SS->SaveGame();
}

void PlayerActions::CurrentMonster() {
    platform::Random& random = game.engine.random();
    RM = random.Range(0, 1000);
    const int row = std::clamp(static_cast<int>(PP->StageLevel / 10), 0, 9);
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
    if (BFight != 1) return;

    m = game.engine.random().Range(1.0f, 5.0f);
    const auto& pa = game.texts.PAText;
    CurrentMonsterName += m > 4 ? pa[36] : m > 3 ? pa[37] : m > 2 ? pa[38] : pa[39];
    MPower *= m;
    // Devil's Grin weakens titled monsters only.
    const int32_t grin = Tech->Abilities[5];
    if (grin >= 1) MPower -= MPower * 0.05f * grin;
    BFight = 2;
}

void PlayerActions::MyCurrentPower() {
    const float B = PP->PlayerPower;
    const float E = PP->EquipPower;
    const float S = PP->SwordPower;
    const int32_t L0 = Tech->Abilities[0];
    const int32_t L1 = Tech->Abilities[1];
    const int32_t L2 = Tech->Abilities[2];
    const int32_t L4 = Tech->Abilities[4];

    float P = B + E;
    if (L4 >= 1) P += B * L4 * 0.4f;
    if (L0 >= 1) P += S * L0;
    if (PP->TreeEvo[14] == 1) {
        P += E;
        if (L0 >= 1) P += S * L0;
    }
    P = (P + P * Blessing) * Curse;
    P += P * PP->EPower;
    P = P * PS->MadFactor * PS->OFactor * PS->GFactor;
    if (L1 >= 1) P += P * PP->DSteps;
    PPower = P;

    if (L2 >= 1 && game.engine.random().Range(0, 50) < L2) {
        UpdatePlayerLog(game.texts.TechniquesText[41]);
        PPower *= 10;
    }
}

void PlayerActions::CurrentFight() {
    const auto& pa = game.texts.PAText;
    const int32_t appraisal = PS->Appraisal;

    // A titled monster has BFight 2 by now and is not announced.
    if (BFight <= 1) UpdatePlayerLog(pa[15] + (appraisal >= 2 ? CurrentMonsterName + "." : "???."));

    const float d = 100 - n;
    const std::string& danger = d < 25 ? pa[18] : d < 50 ? pa[19] : d < 75 ? pa[20] : pa[21];
    const std::string enemy = pa[17] + danger + CurrentMonsterName + pa[22];
    if (appraisal == 1) {
        Text1->text = pa[16] + "???" + pa[22] + "???";
        Text2->text = pa[17] + "???" + pa[22] + "???";
    } else if (appraisal == 2) {
        Text1->text = pa[16] + PP->PlayerEvo + pa[22] + "???";
        Text2->text = enemy + "???";
    } else if (appraisal == 3) {
        Text1->text = pa[16] + PP->PlayerEvo + pa[22] + "???";
        Text2->text = enemy + platform::FormatWhole(MPower);
    } else if (appraisal >= 4) {
        Text1->text = pa[16] + PP->PlayerEvo + pa[22] + platform::FormatWhole(PPower);
        Text2->text = enemy + platform::FormatWhole(MPower);
        Text3->text = pa[23] + platform::FormatWhole(n) + "%";
    }

    if (IsGuardian(BFight)) {
        const int g = BFight / 10;
        Text2->text = pa[17] + game.texts.BossInfo[2 * (g - 1)] + pa[22] + "???";
        if (appraisal >= 4) Text3->text = pa[23] + "0%";
    }
}

void PlayerActions::AFight() {
    platform::Random& random = game.engine.random();
    const auto& pa = game.texts.PAText;

    if (IsGuardian(BFight)) {
        const int g = BFight / 10;
        if (PP->LPoints > 1) {
            PP->LPoints -= 1;
            if (g == 1) FrazaBossa(1);
            SSS = EvilPayment(random.Range(0.0f, 1000.0f));
            UpdatePlayerLog("<color=#FFBA00>" + platform::FormatWhole(SSS) + pa[12]);
            PP->MyLifes();
            UpdatePlayerLog(pa[13]);
        } else {
            // At one life the guardian is settled by the card game, never by a life.
            if (g == 1) UpdatePlayerLog(game.texts.BossFraza[5]);
            CardGame->CurrentBoss = g;
            CardGame->StartCardGame();
        }
        return;
    }

    // The first rule that applies settles the press; a rule draws only when reached.
    bool won = false;
    if (random.Range(0, 4) == 0 && PP->TreeEvo[19] == 1) {
        UpdatePlayerLog(pa[71]);
        won = true;
    } else if (random.Range(0, 10) == 0 && PP->TreeEvo[10] == 1) {
        UpdatePlayerLog(pa[24]);
        won = true;
    } else if (random.Range(0, 100) < 5 * PS->Cowardice && n < 50) {
        PS->ACowardice();
        return;
    } else if (random.Range(0.0f, 100.0f) <= n) {
        won = true;
    } else if (Tech->Abilities[9] >= 1 && random.Range(0, 100) < Tech->Abilities[9]) {
        UpdatePlayerLog(game.texts.TechniquesText[48]);
        won = true;
    }

    if (won) {
        BattleRewards(BFight < 1 ? 2 : 4);
        EndFight();
    } else if (BFight > 0) {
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
    BFight = 0;
    TimerBar->activeSelf = true;
    FightButton->activeSelf = false;
    MonsterPicture->activeSelf = false;
    Text1->text.clear();
    Text2->text.clear();
    Text3->text.clear();
    SS->SaveGame();
}

void PlayerActions::BattleLoss() {
    platform::Random& random = game.engine.random();
    const auto& pa = game.texts.PAText;
    UpdatePlayerLog(pa[13]);

    const int32_t a = random.Range(0, 100);
    const auto& evo = PP->TreeEvo;
    if ((a < 15 && evo[4] == 1) || (a < 30 && evo[9] == 1) || (a < 45 && evo[20] == 1)) {
        UpdatePlayerLog(pa[14]);
    } else if (StageTypeNow() == 2 && random.Range(0, 100) <= 4) {
        PP->LPoints = 0;
    } else {
        PP->LPoints -= 1;
    }

    if (random.Range(0, 100) < 5 * PS->Greed) PS->AGreed();
    if (random.Range(0, 100) < 20 * PS->Grudge) PS->AGrudge();

    SSS = EvilPayment(random.Range(0.0f, 500.0f));
    UpdatePlayerLog("<color=#FFBA00>" + platform::FormatWhole(SSS) + pa[12]);
    PP->MyLifes();
}
