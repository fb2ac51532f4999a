#include "scenes/WindowLayout.h"

#include <algorithm>

#include "platform/Engine.h"

namespace scenes {

WindowLayout::WindowLayout(platform::Engine& engine) : engine_(engine), engineLeft_(engine.scenes.onSceneLeft) {
    engine_.scenes.onSceneLeft = [this] {
        if (engineLeft_) engineLeft_();
        arrangement_.reset();
        laidOut_ = false;
    };
}

WindowLayout::~WindowLayout() { engine_.scenes.onSceneLeft = engineLeft_; }

bool WindowLayout::Update(const Canvas& canvas) {
    platform::Scene* scene = engine_.scenes.Current();
    if (!scene) return false;
    if (!arrangement_) arrangement_.emplace(*scene);
    if (laidOut_ && canvas == applied_) return false;
    arrangement_->Apply(canvas);
    applied_ = canvas;
    laidOut_ = true;
    return true;
}

Canvas WindowLayout::CanvasFor(float windowW, float windowH, int scalePercent) {
    platform::Scene* scene = engine_.scenes.Current();
    if (scene && !arrangement_) arrangement_.emplace(*scene);
    const float landscapeH = arrangement_ ? arrangement_->LandscapeHeight() : kLandscapeH;
    return scenes::CanvasFor(windowW, windowH, scalePercent, landscapeH);
}

Letterbox LetterboxFor(float outW, float outH, const Canvas& canvas) {
    Letterbox box;
    box.scale = std::max(1e-3f, std::min(outW / canvas.w, outH / canvas.h));
    box.x = (outW - canvas.w * box.scale) / 2;
    box.y = (outH - canvas.h * box.scale) / 2;
    return box;
}

}  // namespace scenes
