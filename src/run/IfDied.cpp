#include "run/IfDied.h"

#include "game/Game.h"

IfDied::IfDied(Game& game) : game_(game) {}

void IfDied::YouDied() { game_.engine.scenes.LoadScene("Menu"); }
