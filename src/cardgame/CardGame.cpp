#include "cardgame/CardGame.h"

#include "game/Game.h"
#include "persistence/SaveSerial.h"
#include "platform/UiObject.h"
#include "run/Codes.h"
#include "run/PlayerActions.h"
#include "run/PlayerPoints.h"

CardGame::CardGame(Game& game) : game_(game) {}

// The game itself (its panel, hands and rounds) comes later.
void CardGame::StartCardGame() {}

void CardGame::UpdateCardGame() {
    // The cards on the panel come with the game itself; the result is settled here.
    if (CardGameResult == 1) YouWin();
    if (CardGameResult == -1) {
        PA->YouDied();
        return;
    }
    // The descent after a win may have ended the run (the fourth guardian's sickness).
    if (PA->PP->LPoints >= 1) SS->SaveGame();
}

void CardGame::YouWin() {
    PA->UpdatePlayerLog(game_.texts.BossFraza[6]);
    if (CurrentBoss >= guardian::kFirst && CurrentBoss <= guardian::kFourth)
        game_.profile.BossDied[CurrentBoss - 1] = true;
    PA->BFight = fight::kOrdinary;
    PA->FightButton->activeSelf = false;
    PA->Text1->text.clear();
    PA->Text2->text.clear();
    PA->Text3->text.clear();
    SS->SaveGame();
    PA->AGoDown();
}
