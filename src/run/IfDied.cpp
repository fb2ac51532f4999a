#include "run/IfDied.h"

#include "game/Game.h"
#include "game/SceneContext.h"

IfDied::IfDied(SceneContext& c) : game_(c.game) {}

void IfDied::YouDied() { game_.engine.scenes.LoadScene("Menu"); }
