#include "platform/Pacing.h"

#include <algorithm>
#include <cmath>

namespace platform {

using platform::UiObject;

namespace {

// FNV-1a over the bytes of each field.
struct Digest {
    uint64_t value = 1469598103934665603ull;
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) value = (value ^ p[i]) * 1099511628211ull;
    }
    template <class T>
    void Add(const T& v) {
        Bytes(&v, sizeof v);
    }
    void Add(const std::string& s) {
        Add(s.size());
        Bytes(s.data(), s.size());
    }
    void Add(const platform::Color& c) {
        const uint8_t bytes[4] = {c.r, c.g, c.b, c.a};
        Bytes(bytes, 4);
    }
};

void Walk(const UiObject& o, Digest& d) {
    d.Add(o.activeSelf);
    d.Add(o.rect.x);
    d.Add(o.rect.y);
    d.Add(o.rect.w);
    d.Add(o.rect.h);
    d.Add(o.background);
    d.Add(o.frame);
    d.Add(o.frameInset);
    d.Add(o.text);
    d.Add(o.textColor);
    d.Add(o.fontSize);
    d.Add(o.align);
    d.Add(o.sprite);
    d.Add(o.spriteColor);
    d.Add(o.fillAmount);
    d.Add(o.groupAlpha);
    d.Add(o.placeholder);
    for (const auto& [flag, on] : o.animFlags) {
        d.Add(flag);
        d.Add(on);
    }
    d.Add(o.children().size());
    for (const auto& child : o.children()) Walk(*child, d);
}

bool WalkingShown(const UiObject& o, float alpha) {
    if (!o.activeSelf) return false;
    alpha *= o.groupAlpha;
    if (alpha > 0.001f && !o.sprite.empty()) {
        auto walking = o.animFlags.find("isWalking");
        if (walking != o.animFlags.end() && walking->second) return true;
    }
    for (const auto& child : o.children())
        if (WalkingShown(*child, alpha)) return true;
    return false;
}

}  // namespace

uint64_t Fingerprint(const UiObject& root, const UiObject* focused, bool caretOn) {
    Digest d;
    Walk(root, d);
    d.Add(focused);
    d.Add(focused && caretOn);
    return d.value;
}

bool Walking(const UiObject& root) { return WalkingShown(root, 1); }

int WaitMs(bool moving, double secondsToCall, bool caretShown, uint32_t ticks) {
    int wait = moving ? kMovingMs : -1;
    auto atMost = [&](int ms) { wait = wait < 0 ? ms : std::min(wait, ms); };
    if (secondsToCall >= 0) atMost(std::min(kLongestWaitMs, static_cast<int>(std::ceil(secondsToCall * 1000))));
    if (caretShown) atMost(static_cast<int>(500 - ticks % 500));
    return wait;
}

}  // namespace platform
