#include "scenes/Scenes.h"

#include "game/Game.h"

void RegisterScenes(Game& game) {
    game.engine.scenes.Register("Menu", [&game](platform::Scene& s) { BuildMenuScene(s, game); });
    game.engine.scenes.Register("Game", [&game](platform::Scene& s) { BuildGameScene(s, game); });
}
