#include "app/TopBarMotion.h"

#include <cmath>
#include <cstdint>

#include "app/MotionTick.h"
#include "game/Game.h"

namespace {

constexpr platform::Color kLostRed{255, 60, 60, 255};
// A pulsing icon grows by half at the pulse's height.
constexpr float kSwell = 0.5f;

}  // namespace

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
        const float swell = 1 + kSwell * std::sin(motion::kPi * motion::Tick(game_.engine, c.left) / kPulseTime);
        c.icon->rect.w = c.rest.w * swell;
        c.icon->rect.h = c.rest.h * swell;
    }
    for (Life& l : Lives) {
        if (l.shown && !l.icon->activeSelf) l.left = kFlashTime;
        l.shown = l.icon->activeSelf;
        if (l.left <= 0) continue;
        const float share = motion::Tick(game_.engine, l.left) / kFlashTime;
        l.socket->spriteColor = {255, static_cast<uint8_t>(255 - (255 - kLostRed.g) * share),
                                 static_cast<uint8_t>(255 - (255 - kLostRed.b) * share), 255};
    }
}
