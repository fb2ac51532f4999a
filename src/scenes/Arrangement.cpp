#include "scenes/Arrangement.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <span>
#include <string>

#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "scenes/LandscapeLayout.h"

namespace scenes {

namespace {

constexpr const char* kScaleKey = "uiScale";
constexpr float kUnitsPerPoint = 1.5f;
// How far a landscape window taller than the strip spreads the screen's blocks apart: a 16:9
// one is filled, a nearly square one keeps them close enough to read as one screen.
constexpr float kMostSpread = 1.25f;
// A folded panel's title row, from its top, and what its columns keep clear of its edges.
constexpr float kTitleBand = 125;
constexpr float kMargin = 15;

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

void CollectFonts(platform::UiObject& o, std::vector<std::pair<platform::UiObject*, float>>& fonts) {
    for (auto& child : o.children()) {
        if (child->fontSize < kLeastLandscapeFont) fonts.emplace_back(child.get(), child->fontSize);
        CollectFonts(*child, fonts);
    }
}

bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The folded places of the children of `panel` (in its portrait place) that the layout does not
// place itself. The right column starts level with the left one's first row under the title,
// as far as it stays clear of the title's row and inside the box.
std::vector<std::pair<platform::UiObject*, platform::Rect>> Folded(
    platform::UiObject& panel, const Place& place, const std::function<bool(const std::string&)>& placed) {
    const platform::Rect& box = place.rect;
    const float leftShift = box.h / 2 - panel.rect.h / 2;
    const float titleRow = panel.rect.h / 2 - kTitleBand;
    bool leftHasBody = false;
    float leftBody = titleRow + leftShift, rightTop = -1e9f, rightBottom = 1e9f;
    for (const auto& child : panel.children()) {
        const platform::Rect& c = child->rect;
        if (placed(child->name) || EndsWith(child->name, "Close")) continue;
        if (c.y < *place.fold) {
            rightTop = std::max(rightTop, c.y + c.h / 2);
            rightBottom = std::min(rightBottom, c.y - c.h / 2);
        } else if (c.y + c.h / 2 < titleRow) {
            leftBody = leftHasBody ? std::max(leftBody, c.y + c.h / 2 + leftShift) : c.y + c.h / 2 + leftShift;
            leftHasBody = true;
        }
    }
    const float rightShift =
        std::min(std::max(leftBody - rightTop, -box.h / 2 + kMargin - rightBottom), box.h / 2 - kTitleBand - rightTop);
    std::vector<std::pair<platform::UiObject*, platform::Rect>> places;
    for (const auto& child : panel.children()) {
        const platform::Rect& c = child->rect;
        if (placed(child->name)) continue;
        if (EndsWith(child->name, "Close"))
            places.emplace_back(child.get(),
                                platform::Rect{box.w / 2 - c.w / 2 - kMargin, box.h / 2 - c.h / 2 - kMargin, c.w, c.h});
        else if (c.y >= *place.fold)
            places.emplace_back(child.get(), platform::Rect{c.x - box.w / 4, c.y + leftShift, c.w, c.h});
        else places.emplace_back(child.get(), platform::Rect{c.x + box.w / 4, c.y + rightShift, c.w, c.h});
    }
    return places;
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
    if (c.landscape) {
        // A window on its side is filled by the screen, at any size: the scale goes to the text.
        const float fit = std::max(needW / windowW, needH / windowH);
        c.w = std::max(needW, std::round(windowW * fit));
        c.h = std::max(needH, std::round(windowH * fit));
        c.textScale = static_cast<float>(percent) / 100.0f;
        return c;
    }
    const float units = kUnitsPerPoint * 100.0f / static_cast<float>(percent);
    const float w = windowW * units, h = windowH * units;
    c.w = std::max(needW, std::round(w * grow(percent)));
    c.h = std::max(needH, std::round(h * grow(percent)));
    c.textScale = grow(percent) / grow(100);
    return c;
}

Arrangement::Arrangement(platform::Scene& scene) : root_(scene.root) {
    const std::span<const Place> places = LandscapeLayout(scene.Name());
    auto placed = [places](const std::string& name) {
        return std::any_of(places.begin(), places.end(), [&name](const Place& p) { return p.name == name; });
    };
    for (const Place& place : places) {
        // The dev panel's objects are there only in a dev game.
        platform::UiObject* o = root_.Find(std::string(place.name));
        if (!o) continue;
        portrait_.emplace_back(o, o->rect);
        landscape_.emplace_back(o, place.rect);
        if (place.squeeze != 1 || place.lift != 0) {
            for (const auto& child : o->children()) {
                if (placed(child->name)) continue;
                const platform::Rect& c = child->rect;
                const float h = c.w <= kLine ? (c.h - c.w) * place.squeeze + c.w : c.h;
                portrait_.emplace_back(child.get(), c);
                landscape_.emplace_back(child.get(), platform::Rect{c.x, c.y * place.squeeze + place.lift, c.w, h});
            }
        }
        if (!place.fold) continue;
        for (const auto& [child, rect] : Folded(*o, place, placed)) {
            portrait_.emplace_back(child, child->rect);
            landscape_.emplace_back(child, rect);
        }
    }
    Collect(root_, covers_);
    CollectFonts(root_, fonts_);
}

float Arrangement::LandscapeHeight() const {
    float h = kLandscapeShortH;
    for (const auto& [o, rect] : landscape_) {
        // Places inside a panel are counted in their panel's.
        const bool onScreen = o->parent() == &root_ || std::count(covers_.begin(), covers_.end(), o->parent()) > 0;
        if (onScreen && o->ActiveInHierarchy()) h = std::max(h, 2 * std::abs(rect.y) + rect.h);
    }
    return h;
}

void Arrangement::Apply(const Canvas& canvas) {
    root_.rect = {0, 0, canvas.w, canvas.h};
    for (auto& [o, rect] : canvas.landscape ? landscape_ : portrait_) o->rect = rect;
    if (canvas.landscape) {
        // The screen's blocks spread over a taller window in proportion to their height.
        const float spread = std::clamp(canvas.h / kLandscapeShortH, 1.0f, kMostSpread);
        for (auto& [o, rect] : landscape_)
            if (o->parent() == &root_) o->rect.y = rect.y * spread;
    }
    for (platform::UiObject* o : covers_) o->rect = {0, 0, canvas.w, canvas.h};
    for (auto& [o, size] : fonts_) o->fontSize = canvas.landscape ? kLeastLandscapeFont : size;
}

}  // namespace scenes
