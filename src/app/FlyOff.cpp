#include "app/FlyOff.h"

#include "app/MotionTick.h"
#include "game/Game.h"

FlyOff::FlyOff(Game& game) : game_(game) {}

void FlyOff::Launch(float x, float y, float dx, float dy, float shrink) {
    if (w_ < 0) {
        w_ = Flyer->rect.w;
        h_ = Flyer->rect.h;
    }
    float px = 0, py = 0;
    if (Flyer->parent()) Flyer->parent()->WorldCenter(px, py);
    x_ = x - px;
    y_ = y - py;
    dx_ = dx;
    dy_ = dy;
    shrink_ = shrink;
    left_ = kTime;
    Flyer->activeSelf = true;
    Update();
}

void FlyOff::Update() {
    if (left_ <= 0) {
        Flyer->activeSelf = false;
        return;
    }
    const float p = 1 - left_ / kTime;  // 0 at the launch, 1 at the end
    Flyer->rect.x = x_ + dx_ * p;
    Flyer->rect.y = y_ + dy_ * p;
    Flyer->rect.w = w_ * (1 - shrink_ * p);
    Flyer->rect.h = h_ * (1 - shrink_ * p);
    Flyer->groupAlpha = 1 - p;
    motion::Tick(game_.engine, left_);
}
