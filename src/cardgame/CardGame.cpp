#include "cardgame/CardGame.h"

CardGame::CardGame(Game& game) : game(game) {}

// The game itself comes with the card game issue.
void CardGame::StartCardGame() {}
