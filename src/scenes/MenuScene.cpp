#include "platform/Scene.h"
#include "scenes/Scenes.h"
#include "shell/Game.h"

void BuildMenuScene(platform::Scene& scene, Game& game) {
    scene.Add<LManager>(game);
    platform::UiObject& root = scene.root;
    root.rect = {0, 0, 1080, 1920};
    root.background = {18, 14, 22, 255};

    platform::UiObject& title = root.AddChild("Title");
    title.rect = {0, 600, 1000, 200};
    title.text = "Drevan";
    title.fontSize = 120;
    title.textColor = {230, 220, 200, 255};

    platform::UiObject& play = root.AddChild("PlayButton");
    play.rect = {0, -200, 520, 160};
    play.background = {90, 30, 40, 255};
    play.text = "Play";
    play.fontSize = 64;
    play.onClick.push_back([&game] { game.engine.scenes.LoadScene("Game"); });
}
