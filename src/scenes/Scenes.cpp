#include "scenes/Scenes.h"

#include "game/Game.h"
#include "game/Sounds.h"
#include "platform/Scene.h"
#include "platform/Sound.h"

namespace {
void ButtonSound(platform::Scene& s, Game& game) {
    s.root.onButtonPressed = [&game] { game.engine.sound->Play(sfx::kButton); };
}
}  // namespace

void RegisterScenes(Game& game) {
    game.engine.scenes.Register("Menu", [&game](platform::Scene& s) {
        BuildMenuScene(s, game);
        ButtonSound(s, game);
    });
    game.engine.scenes.Register("Game", [&game](platform::Scene& s) {
        BuildGameScene(s, game);
        ButtonSound(s, game);
    });
}
