#include "app/FightMotion.h"

#include <algorithm>
#include <cmath>

#include "app/MotionTick.h"
#include "game/Game.h"

namespace {

constexpr platform::Color kWhite{255, 255, 255, 255};
constexpr platform::Color kHitRed{255, 70, 50, 255};
// How far the hero lunges and the foe shakes, in canvas units.
constexpr float kLunge = 60;
constexpr float kShake = 18;
constexpr float kShakeSpeed = 70;

}  // namespace

FightMotion::FightMotion(Game& game) : game_(game) {}

void FightMotion::Start() { heroX_ = Hero->rect.x; }

void FightMotion::Hit() {
    const platform::UiObject* foe = NewLevelBossInAction->activeSelf ? NewLevelBossInAction : MonsterPicture;
    if (!foe->activeSelf || foe->sprite.empty()) return;
    MonsterHit->sprite = foe->sprite;
    MonsterHit->rect = foe->rect;
    MonsterHit->activeSelf = true;
    shakeY_ = game_.engine.cosmetic.Range(-1.0f, 1.0f);
    left_ = kTime;
}

void FightMotion::Update() {
    if (left_ <= 0) return;
    if (motion::Tick(game_.engine, left_) <= 0) {
        MonsterHit->activeSelf = false;
        Hero->rect.x = heroX_;
        return;
    }
    const float p = 1 - left_ / kTime;  // 0 at the press, 1 at the end
    const float fade = 1 - p;
    Hero->rect.x = heroX_ + kLunge * std::sin(motion::kPi * std::min(1.0f, 2 * p));
    const float wave = std::sin(p * kShakeSpeed);
    MonsterHit->rect.x = kShake * fade * wave;
    MonsterHit->rect.y = kShake * 0.5f * fade * wave * shakeY_;
    MonsterHit->spriteColor = p < 0.15f ? kWhite : kHitRed;
    MonsterHit->groupAlpha = fade;
}
