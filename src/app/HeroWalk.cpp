#include "app/HeroWalk.h"

#include <string>

#include "game/Game.h"

HeroWalk::HeroWalk(Game& game) : game_(game) {}

void HeroWalk::Update() {
    const auto walking = BGanim->animFlags.find("isWalking");
    if (walking == BGanim->animFlags.end() || !walking->second) {
        walked_ = 0;
        Hero->sprite = "hero";
        return;
    }
    walked_ += game_.engine.clock.deltaTime;
    const int frame = static_cast<int>(walked_ / kFrameTime) % kFrames;
    Hero->sprite = "hero-walk-" + std::to_string(frame);
}
