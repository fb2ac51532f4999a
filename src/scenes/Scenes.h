#pragma once
// The game's two scenes, "Menu" and "Game", registered with the engine's scene manager.
#include <string>

struct Game;

namespace platform {
class Scene;
}

void BuildMenuScene(platform::Scene& scene, Game& game);
void BuildGameScene(platform::Scene& scene, Game& game);
void RegisterScenes(Game& game);
