#include "app/ViewMotion.h"

#include <cmath>
#include <cstdint>

#include "app/MotionTick.h"
#include "game/Game.h"

namespace {

constexpr float kDescentShade = 0.85f;

}  // namespace

ViewMotion::ViewMotion(Game& game) : game_(game) {}

void ViewMotion::Start() {
    floor_ = CFloor->text;
    for (const platform::UiObject* panel : Panels) open_.push_back(panel->activeSelf);
    fade_.assign(Panels.size(), 0);
}

void ViewMotion::Update() {
    if (CFloor->text != floor_) {
        // The first floor's label is no descent.
        if (!floor_.empty()) descent_ = kDescentTime;
        floor_ = CFloor->text;
    }
    DescentShade->activeSelf = descent_ > 0;
    if (descent_ > 0) {
        const float share = motion::Tick(game_.engine, descent_) / kDescentTime;
        DescentShade->background.a = static_cast<uint8_t>(255 * kDescentShade * std::sin(motion::kPi * share));
    }

    for (std::size_t i = 0; i < Panels.size(); ++i) {
        platform::UiObject& panel = *Panels[i];
        if (panel.activeSelf && !open_[i]) fade_[i] = kFadeTime;
        open_[i] = panel.activeSelf;
        if (fade_[i] <= 0) continue;
        panel.groupAlpha = 1 - motion::Tick(game_.engine, fade_[i]) / kFadeTime;
    }
}
