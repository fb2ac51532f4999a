#include "app/LivesView.h"

#include <algorithm>
#include <string>

#include "game/Game.h"
#include "game/SceneContext.h"
#include "game/Sounds.h"
#include "platform/UiObject.h"
#include "run/PlayerPoints.h"

LivesView::LivesView(SceneContext& c) : game_(c.game) {}

void LivesView::Connect(const SceneContext& c) {
    PP = c.PP;
    Count = &c.Object("LifeCount");
    Flash = &c.Object("LifeFlash");
}

void LivesView::Start() { lives_ = PP->LPoints; }

void LivesView::Update() {
    const int32_t lives = PP->LPoints;
    // The death panel says the last one itself.
    if (lives < lives_ && lives > 0) {
        flash_ = kFlashTime;
        game_.engine.sound->Play(sfx::kLoss);
    }
    lives_ = lives;
    Count->activeSelf = lives > 3;
    if (Count->activeSelf) Count->text = std::to_string(lives);

    Flash->activeSelf = flash_ > 0;
    if (flash_ <= 0) return;
    Flash->background.a = static_cast<uint8_t>(kFlashAlpha * flash_ / kFlashTime);
    flash_ = std::max(0.0f, flash_ - game_.engine.clock.screenDeltaTime);
}
