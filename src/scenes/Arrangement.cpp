#include "scenes/Arrangement.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "scenes/LandscapeLayout.h"

namespace scenes {

namespace {

constexpr const char* kScaleKey = "uiScale";
constexpr float kUnitsPerPoint = 1.5f;

int Snapped(int percent) {
    const int clamped = std::clamp(percent, UiScale::kLowest, UiScale::kHighest);
    return UiScale::kLowest + (clamped - UiScale::kLowest) / UiScale::kStep * UiScale::kStep;
}

void Collect(platform::UiObject& o, std::vector<platform::UiObject*>& covers) {
    for (auto& child : o.children()) {
        const platform::Rect& r = child->rect;
        if (r.x == 0 && r.y == 0 && r.w == kPortraitW && r.h == kPortraitH) covers.push_back(child.get());
    }
}

}  // namespace

UiScale UiScale::Read(const platform::Preferences& prefs, int start) {
    UiScale s{.percent = Snapped(start)};
    if (!prefs.HasKey(kScaleKey)) return s;
    const std::string text = prefs.GetString(kScaleKey);
    int percent = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), percent);
    // A hand-edited file may hold anything: a number out of range is brought to the nearest step.
    if (ec == std::errc() && end == text.data() + text.size()) s.percent = Snapped(percent);
    return s;
}

void UiScale::Write(platform::Preferences& prefs) const {
    prefs.SetString(kScaleKey, std::to_string(Snapped(percent)));
}

Canvas CanvasFor(float windowW, float windowH, int scalePercent, float landscapeH) {
    Canvas c;
    if (!(windowW >= 1 && windowH >= 1)) return c;
    c.landscape = windowW > windowH;
    const float needW = c.landscape ? kLandscapeW : kPortraitW;
    const float needH = c.landscape ? std::clamp(landscapeH, kLandscapeShortH, kLandscapeH) : kPortraitH;
    // How far the canvas must grow past what the scale asks for, so that the screen fits.
    auto grow = [&](int percent) {
        const float units = kUnitsPerPoint * 100.0f / static_cast<float>(percent);
        return std::max({1.0f, needW / (windowW * units), needH / (windowH * units)});
    };
    const int percent = Snapped(scalePercent);
    const float units = kUnitsPerPoint * 100.0f / static_cast<float>(percent);
    const float w = windowW * units, h = windowH * units;
    c.w = std::max(needW, std::round(w * grow(percent)));
    c.h = std::max(needH, std::round(h * grow(percent)));
    c.textScale = grow(percent) / grow(100);
    return c;
}

Arrangement::Arrangement(platform::Scene& scene) : root_(scene.root) {
    for (const Place& place : LandscapeLayout(scene.Name())) {
        // The dev panel's objects are there only in a dev game.
        platform::UiObject* o = root_.Find(place.name);
        if (!o) continue;
        portrait_.emplace_back(o, o->rect);
        landscape_.emplace_back(o, place.rect);
    }
    Collect(root_, covers_);
}

float Arrangement::LandscapeHeight() const {
    float h = kLandscapeShortH;
    for (const auto& [o, rect] : landscape_)
        if (o->ActiveInHierarchy()) h = std::max(h, 2 * std::abs(rect.y) + rect.h);
    return h;
}

void Arrangement::Apply(const Canvas& canvas) {
    root_.rect = {0, 0, canvas.w, canvas.h};
    for (auto& [o, rect] : canvas.landscape ? landscape_ : portrait_) o->rect = rect;
    for (platform::UiObject* o : covers_) o->rect = {0, 0, canvas.w, canvas.h};
}

}  // namespace scenes
