// Monsters and fights of the run controller.
#include "persistence/SaveSerial.h"
#include "platform/UiObject.h"
#include "run/PlayerActions.h"
#include "run/PlayerPoints.h"

// The monster tables' draw comes with the fights issue.
void PlayerActions::CurrentMonster() {}

// The hero's power formula comes with the fights issue.
void PlayerActions::MyCurrentPower() {}

// Titled monsters come with the fights issue.
void PlayerActions::NewMonster() {}

// The fights issue sets up the monster and the chance; for now the fight is only shown.
void PlayerActions::StartFight() { FightButton->activeSelf = true; }

// The fight information comes with the fights issue.
void PlayerActions::CurrentFight() {}

// The exchange comes with the fights issue; until then a press closes the fight.
void PlayerActions::AFight() { EndFight(); }

// Completed with the fights issue.
void PlayerActions::EndFight() {
    PP->DSteps = 0;
    BFight = 0;
    TimerBar->activeSelf = true;
    FightButton->activeSelf = false;
    Text1->text.clear();
    Text2->text.clear();
    Text3->text.clear();
    SS->SaveGame();
}

// The cost of a lost fight comes with the fights issue.
void PlayerActions::BattleLoss() {}
