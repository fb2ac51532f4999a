#include "run/IfDied.h"

#include "game/Game.h"

IfDied::IfDied(Game& game) : game(game) {}

void IfDied::YouDied() { game.engine.scenes.LoadScene("Menu"); }
