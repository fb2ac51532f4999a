#include "cardgame/CardGame.h"

#include <algorithm>
#include <utility>

#include "cardgame/GuardianRows.h"
#include "game/Codes.h"
#include "game/Game.h"
#include "game/SceneContext.h"
#include "game/Sounds.h"
#include "growth/EvoScript.h"
#include "growth/PlayerSkills.h"
#include "growth/Techniques.h"
#include "persistence/SaveSerial.h"
#include "platform/Saturating.h"
#include "platform/Sound.h"
#include "platform/UiObject.h"
#include "run/PlayerActions.h"
#include "run/PlayerPoints.h"
#include "shell/Tutorial.h"

namespace {

// The tutorial page of the first card game.
constexpr int32_t kCardGamePage = 80;

// A doll never has more parts to sew than this.
constexpr int32_t kDollParts = 5;

std::string Count(int32_t n) {
    std::string text = "x";
    return text += std::to_string(n);
}

}  // namespace

CardGame::CardGame(SceneContext& c) : game_(c.game) { c.CardGame = this; }

void CardGame::Connect(const SceneContext& c) {
    EvoScript = c.ES;
    Tutorial = c.Tutorial;
    PA = c.PA;
    PP = c.PP;
    PS = c.PS;
    Tech = c.Tech;
    SS = c.SS;
}

void CardGame::Awake() {
    ButtonText->text = game_.texts.CardGameText[text::kConfirm];
    game_.engine.log.Log(std::string("boss 1 died - ") + (game_.profile.BossDied[0] ? "True" : "False"));
}

void CardGame::StartCardGame() {
    if (!Tutorial->FirstCardGameTutorial) {
        game_.profile.Tutorial = kCardGamePage;
        Tutorial->ShowTutorial();
        Tutorial->FirstCardGameTutorial = true;
    }
    ClearCardGame();
    PA->NewLevelBossInAction->activeSelf = false;
    const GuardianRow& row = guardians::Row(CurrentBoss);
    MyCC = row.counts;
    BCC = row.counts;
    RefreshGameWindow();
    CardGameResult = 0;
    NewBossHand();
    UpdateCardGame();
}

void CardGame::ClearCardGame() {
    Panel->activeSelf = true;
    ButtonText->text = game_.texts.CardGameText[text::kConfirm];
    MyChoiceImg->sprite = NoneSprite;
    BossChoiceImg->sprite = NoneSprite;
    for (platform::UiObject* button : MyCardsButtons) button->activeSelf = true;
}

void CardGame::RefreshGameWindow() {
    const GuardianRow& row = guardians::Row(CurrentBoss);
    CurrentBossImage->sprite = row.sprite;
    for (platform::UiObject* d : AllDescriptions) d->activeSelf = false;
    CardGameDescription = AllDescriptions[&row - guardians::kRows];
    for (int k = 0; k < 3; ++k) {
        CardSprites[k] = CardsImages[row.cards + k];
        CardNameText[k]->text = game_.texts.CardGameText[row.names[k]];
        MyCardsImg[k]->sprite = CardSprites[k];
    }
}

void CardGame::UpdateCardGame() {
    const int32_t total = BossTotal();
    for (std::size_t i = 0; i < BossCards.size(); ++i) BossCards[i]->activeSelf = static_cast<int32_t>(i) < total;
    MyChoiceImg->sprite = NoneSprite;
    BossChoiceImg->sprite = NoneSprite;
    for (int k = 0; k < 3; ++k) {
        MyCardsCountText[k]->text = Count(MyCC[k]);
        MyCardsButtons[k]->activeSelf = MyCC[k] > 0;
    }
    if (CardGameResult == 1) YouWin();
    if (CardGameResult == -1) {
        PA->YouDied();
        return;
    }
    // The descent after a win may have ended the run (the fourth guardian's sickness).
    if (PP->LPoints >= 1) SS->SaveGame();
}

int32_t CardGame::BossTotal() const {
    int32_t total = 0;
    for (int32_t n : BCC) platform::AddSaturating(total, std::max(n, 0));
    // Counts beyond any game's come only from a file from elsewhere; the hand stops there.
    return std::min(total, kMostCards);
}

void CardGame::NewBossHand() {
    platform::Random& random = game_.engine.random();
    const int32_t total = BossTotal();
    // Places past the total keep the cards dealt there before; a larger total adds places.
    if (static_cast<std::size_t>(total) > BossHand.size()) BossHand.resize(static_cast<std::size_t>(total), 0);
    // The order of preference of each draw: the drawn kind first, then its neighbours.
    static constexpr std::array<std::array<int32_t, 3>, 3> kPreference = {{{0, 1, 2}, {1, 0, 2}, {2, 1, 0}}};
    std::array<int32_t, 3> left{};
    for (int k = 0; k < 3; ++k) left[k] = std::max(BCC[k], 0);
    for (int32_t i = 0; i < total; ++i) {
        const int a = random.Range(0, 3);
        for (int32_t kind : kPreference[a]) {
            if (left[kind] > 0) {
                left[kind] -= 1;
                BossHand[i] = kind;
                break;
            }
        }
    }
}

void CardGame::MyCardChoice(int C) {
    if (CardGameResult != 0 || ButtonAction == 2) return;
    ButtonAction = 1;
    MyChoice = C;
    MyChoiceImg->sprite = CardSprites[C];
}

void CardGame::ConfirmChoice() {
    if (ButtonAction == 1) {
        game_.engine.sound->Play(sfx::kCard);
        BossChoice();
        ShowResult();
        CheckResult();
        SS->SaveGame();
    } else if (ButtonAction == 2) {
        UpdateCardGame();
        ButtonText->text = game_.texts.CardGameText[text::kConfirm];
        ButtonAction = 0;
    }
}

void CardGame::BossChoice() {
    platform::Random& random = game_.engine.random();
    const GuardianRow& row = guardians::Row(CurrentBoss);
    switch (row.pick) {
        case BossPick::kLastOfHand: BossCardChoice = BossHand[std::max(BossTotal(), 1) - 1]; break;
        case BossPick::kMirror: BossCardChoice = MyChoice; break;
        case BossPick::kDrawn: BossCardChoice = random.Range(0, 3); break;
    }
    BossChoiceImg->sprite = row.faces >= 0 ? CardsImages[row.faces + BossCardChoice] : CardSprites[BossCardChoice];
}

void CardGame::ShowResult() {
    std::string line = game_.texts.EvoText[text::kEvoAppraisal];
    switch (guardians::Row(CurrentBoss).rules) {
        case CardRules::kSlaveKingDeath: SlaveKingDeath(line); break;
        case CardRules::kCoinGoblinTreasure: CoinGoblinTreasure(line); break;
        case CardRules::kDollGirlNeedle: DollGirlNeedle(line); break;
        case CardRules::kFourthCurse: FourthCurse(line); break;
        case CardRules::kFifthCurse: FifthCurse(line); break;
    }
    NewBossHand();
    CardLogText->text = line;
}

void CardGame::SlaveKingDeath(std::string& line) {
    enum { kSlave, kKing, kDeath };
    auto& M = MyCC;
    auto& B = BCC;
    const int pair = 3 * MyChoice + BossCardChoice;
    switch (pair) {
        case 3 * kSlave + kSlave: M[kSlave] -= 1, B[kSlave] -= 1; break;
        case 3 * kSlave + kKing: M[kSlave] -= 1, B[kSlave] += 1; break;
        case 3 * kSlave + kDeath: M[kSlave] -= 1, B[kDeath] -= 1; break;
        case 3 * kKing + kSlave: M[kSlave] += 1, B[kSlave] -= 1; break;
        case 3 * kKing + kKing: M[kKing] -= 1, B[kKing] -= 1; break;
        case 3 * kKing + kDeath: M[kKing] -= 1, B[kDeath] -= 1; break;
        case 3 * kDeath + kSlave: M[kDeath] -= 1, B[kSlave] -= 1; break;
        case 3 * kDeath + kKing: M[kDeath] -= 1, B[kKing] -= 1; break;
        default: M[kDeath] -= 1, B[kDeath] -= 1; break;
    }
    line += game_.texts.CardLog[text::kSlaveKingDeathLog[pair]];
}

void CardGame::CoinGoblinTreasure(std::string& line) {
    enum { kCoin, kGoblin, kTreasure };
    platform::Random& random = game_.engine.random();
    auto& M = MyCC;
    auto& B = BCC;
    const int pair = 3 * MyChoice + BossCardChoice;
    switch (pair) {
        case 3 * kCoin + kCoin: break;
        case 3 * kCoin + kGoblin: M[kCoin] -= 1, M[kGoblin] += 1, B[kGoblin] -= 1; break;
        case 3 * kCoin + kTreasure: M[kCoin] -= 1; break;
        case 3 * kGoblin + kCoin: B[kCoin] -= 1, B[kGoblin] += 1, M[kGoblin] -= 1; break;
        case 3 * kGoblin + kGoblin: M[kGoblin] -= 1, B[kGoblin] -= 1; break;
        // The hero's goblin carries off as many coins as the guardian has treasures.
        case 3 * kGoblin + kTreasure: B[kCoin] -= random.Range(1, B[kTreasure] + 1); break;
        case 3 * kTreasure + kCoin: B[kCoin] -= 1; break;
        // The guardian's goblin takes one coin at least, even from a hero who has none.
        case 3 * kTreasure + kGoblin: M[kCoin] -= M[kCoin] >= 1 ? random.Range(1, M[kCoin] + 1) : 1; break;
        default: std::swap(M[kCoin], B[kCoin]); break;
    }
    line += game_.texts.CardLog[text::kCoinGoblinLog[pair]];
}

void CardGame::DollGirlNeedle(std::string& line) {
    enum { kDoll, kGirl, kNeedle };
    auto& M = MyCC;
    auto& B = BCC;
    const int pair = 3 * MyChoice + BossCardChoice;
    switch (pair) {
        case 3 * kDoll + kDoll: M[kDoll] += 1, B[kDoll] += 1; break;
        case 3 * kDoll + kGirl: M[kDoll] += 1; break;
        case 3 * kGirl + kDoll: B[kDoll] += 1; break;
        case 3 * kGirl + kGirl: std::swap(M[kDoll], B[kDoll]); break;
        case 3 * kGirl + kNeedle: M[kDoll] -= 1; break;
        case 3 * kNeedle + kGirl: B[kDoll] -= 1; break;
        case 3 * kNeedle + kNeedle: M[kDoll] -= 1, B[kDoll] -= 1; break;
        default: break;  // the doll runs away from the needle
    }
    M[kDoll] = std::min(M[kDoll], kDollParts);
    B[kDoll] = std::min(B[kDoll], kDollParts);
    line += game_.texts.CardLog[text::kDollGirlLog[pair]];
}

void CardGame::FourthCurse(std::string& line) {
    enum { kDisease, kDegradation, kPsychosis };
    platform::Random& random = game_.engine.random();
    const auto& log = game_.texts.CardLog;
    if (MyChoice == kDisease) {
        line += log[text::kGotDisease];
    } else if (MyChoice == kDegradation) {
        PP->PlayerPower *= random.Range(0.0f, 0.3f);
        line += log[text::kGotDegradation];
    } else {
        line += log[text::kGotPsychosis];
        for (int i = 0; i < skill::kCount; ++i) {
            // Appraisal stays, though its draw is made.
            if (random.Range(0, 2) == 0 && i != skill::kAppraisal) PS->Skill(i) = -1;
            if (random.Range(0, 2) == 0) Tech->MyTec[i].fill(false);
        }
        PS->CheckWindows();
        Tech->UpdatePlayerAbilities();
    }
    PA->Boss4Curse = MyChoice + 1;
}

void CardGame::FifthCurse(std::string& line) {
    enum { kFlesh, kSoul, kReality };
    constexpr int kPlayDead = 2;
    platform::Random& random = game_.engine.random();
    const auto& log = game_.texts.CardLog;
    if (MyChoice == kPlayDead && random.Range(0, 10) == 0) {
        line += log[text::kBrilliantIdea];
        BossChoiceImg->sprite = CardSprites[MyChoice];
        PA->Boss5Curse = 4;
        return;
    }
    if (BossCardChoice == kFlesh) {
        line += log[text::kFleshDestroyed];
        PA->Boss5Curse = curse::kFlesh;
        PP->CEvo = 0;
        PP->TreeEvo.fill(0);
        // The body is the starting one again, and so is its name.
        PP->PlayerEvo = game_.texts.DText[text::kFormName[0]];
        PP->Gens = 0;
        PP->StageGenMultiplier = 1;
        PP->LPoints = std::min(PP->LPoints, 3);
        EvoScript->ResetTree();
    } else if (BossCardChoice == kSoul) {
        line += log[text::kSoulDestroyed];
        PA->Boss5Curse = 2;
        for (int i = 0; i < skill::kCount; ++i) PS->Skill(i) = i == skill::kAppraisal ? 1 : -1;
        for (auto& parts : Tech->MyTec) parts.fill(false);
        PS->CheckWindows();
        Tech->UpdatePlayerAbilities();
        PP->StageExpMultiplier = 1;
        PP->Exp = 0;
    } else {
        line += log[text::kRealityDestroyed];
        PA->Boss5Curse = 3;
        for (float& mod : PP->Boss5MonstersMods) {
            const int a = random.Range(0, 10);
            const float m = a == 0 ? 10.0f : a == 1 ? 6.0f : a <= 4 ? 4.0f : 2.0f;
            mod = random.Range(0.0f, m);
        }
    }
}

void CardGame::CheckResult() {
    ButtonAction = 2;
    ButtonText->text = game_.texts.CardGameText[text::kNext];
    const auto& M = MyCC;
    const auto& B = BCC;
    switch (guardians::Row(CurrentBoss).rules) {
        case CardRules::kSlaveKingDeath: {
            enum { kSlave, kKing };
            if (B[kKing] == 0 && M[kKing] == 1) {
                Won();
            } else if (B[kKing] == 1 && M[kKing] == 0) {
                Lost();
            } else if (B[kKing] == 0 && M[kKing] == 0) {
                if (B[kSlave] < 1) Won();
                else if (M[kSlave] <= 0) Lost();
            }
            break;
        }
        case CardRules::kCoinGoblinTreasure: {
            enum { kCoin, kGoblin };
            if (M[kCoin] >= 1 && B[kCoin] <= 0) Won();
            else if (M[kCoin] <= 0 && B[kCoin] >= 1) Lost();
            if (B[kGoblin] <= 0 && M[kGoblin] <= 0) {
                if (M[kCoin] < B[kCoin]) Lost();
                else Won();
            }
            break;
        }
        case CardRules::kDollGirlNeedle: {
            enum { kDoll };
            if (M[kDoll] <= 0 && B[kDoll] >= 1) Won();
            else if (M[kDoll] >= 1 && B[kDoll] <= 0) Lost();
            break;
        }
        case CardRules::kFourthCurse:
        case CardRules::kFifthCurse: Won(); break;
    }
}

void CardGame::Won() {
    CardLogText->text += game_.texts.CardLog[text::kCardGameWon];
    game_.engine.sound->Play(sfx::kWin);
    CardGameResult = 1;
}

void CardGame::Lost() {
    CardLogText->text += game_.texts.CardLog[text::kCardGameLost];
    game_.engine.sound->Play(sfx::kLoss);
    CardGameResult = -1;
}

void CardGame::YouWin() {
    PA->UpdatePlayerLog(game_.texts.BossFraza[text::kWardenLetsPass]);
    Panel->activeSelf = false;
    if (CurrentBoss >= guardian::kFirst && CurrentBoss <= guardian::kCount && guardians::Row(CurrentBoss).marksBeaten)
        game_.profile.BossDied[CurrentBoss - 1] = true;
    PA->BFight = fight::kOrdinary;
    PA->FightButton->activeSelf = false;
    PA->Text1->text.clear();
    PA->Text2->text.clear();
    PA->Text3->text.clear();
    CardLogText->text.clear();
    SS->SaveGame();
    PA->AGoDown();
}

void CardGame::ShowDescription() { CardGameDescription->activeSelf = !CardGameDescription->activeSelf; }
