#include "platform/Scene.h"
#include "scenes/Scenes.h"
#include "shell/Game.h"

void BuildGameScene(platform::Scene& scene, Game&) {
    platform::UiObject& root = scene.root;
    root.rect = {0, 0, 1080, 1920};
    root.background = {10, 10, 14, 255};
}
