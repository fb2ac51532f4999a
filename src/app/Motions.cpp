#include "app/Motions.h"

#include <algorithm>
#include <cmath>

#include "game/Game.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr platform::Color kWhite{255, 255, 255, 255};
constexpr platform::Color kHitRed{255, 70, 50, 255};
constexpr platform::Color kLostRed{255, 60, 60, 255};
// How far the hero lunges and the foe shakes, in canvas units.
constexpr float kLunge = 60;
constexpr float kShake = 18;
constexpr float kShakeSpeed = 70;
// A pulsing icon grows by half at the pulse's height.
constexpr float kSwell = 0.5f;
constexpr float kDescentShade = 0.85f;

float Tick(platform::Engine& engine, float& left) {
    left = std::max(0.0f, left - engine.clock.screenDeltaTime);
    return left;
}

}  // namespace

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
    if (Tick(game_.engine, left_) <= 0) {
        MonsterHit->activeSelf = false;
        Hero->rect.x = heroX_;
        return;
    }
    const float p = 1 - left_ / kTime;  // 0 at the press, 1 at the end
    const float fade = 1 - p;
    Hero->rect.x = heroX_ + kLunge * std::sin(kPi * std::min(1.0f, 2 * p));
    const float wave = std::sin(p * kShakeSpeed);
    MonsterHit->rect.x = kShake * fade * wave;
    MonsterHit->rect.y = kShake * 0.5f * fade * wave * shakeY_;
    MonsterHit->spriteColor = p < 0.15f ? kWhite : kHitRed;
    MonsterHit->groupAlpha = fade;
}

TopBarMotion::TopBarMotion(Game& game) : game_(game) {}

void TopBarMotion::Start() {
    for (Pulse& c : Counters) {
        c.shown = c.text->text;
        c.rest = c.icon->rect;
    }
    for (Life& l : Lives) l.shown = l.icon->activeSelf;
}

void TopBarMotion::Update() {
    for (Pulse& c : Counters) {
        if (c.text->text != c.shown) {
            c.shown = c.text->text;
            c.left = kPulseTime;
        }
        if (c.left <= 0) continue;
        const float swell = 1 + kSwell * std::sin(kPi * Tick(game_.engine, c.left) / kPulseTime);
        c.icon->rect.w = c.rest.w * swell;
        c.icon->rect.h = c.rest.h * swell;
    }
    for (Life& l : Lives) {
        if (l.shown && !l.icon->activeSelf) l.left = kFlashTime;
        l.shown = l.icon->activeSelf;
        if (l.left <= 0) continue;
        const float share = Tick(game_.engine, l.left) / kFlashTime;
        l.socket->spriteColor = {255, static_cast<uint8_t>(255 - (255 - kLostRed.g) * share),
                                 static_cast<uint8_t>(255 - (255 - kLostRed.b) * share), 255};
    }
}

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
        const float share = Tick(game_.engine, descent_) / kDescentTime;
        DescentShade->background.a = static_cast<uint8_t>(255 * kDescentShade * std::sin(kPi * share));
    }

    for (std::size_t i = 0; i < Panels.size(); ++i) {
        platform::UiObject& panel = *Panels[i];
        if (panel.activeSelf && !open_[i]) fade_[i] = kFadeTime;
        open_[i] = panel.activeSelf;
        if (fade_[i] <= 0) continue;
        panel.groupAlpha = 1 - Tick(game_.engine, fade_[i]) / kFadeTime;
    }
}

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
    Tick(game_.engine, left_);
}
