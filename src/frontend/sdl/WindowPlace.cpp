#include "frontend/sdl/WindowPlace.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "platform/Preferences.h"

namespace sdlfront {

namespace {

constexpr const char* kAreaKey = "window";
constexpr const char* kFullScreenKey = "windowFullScreen";
constexpr const char* kMaximisedKey = "windowMaximised";

// How much of the window's top edge must lie on a screen for the player to grab it there.
constexpr int kGrabW = 100, kGrabH = 40;

bool Grabbable(const Area& window, const Area& screen) {
    const int left = std::max(window.x, screen.x), right = std::min(window.x + window.w, screen.x + screen.w);
    const int top = std::max(window.y, screen.y), bottom = std::min(window.y + kGrabH, screen.y + screen.h);
    return right - left >= kGrabW && bottom - top >= kGrabH;
}

}  // namespace

std::optional<WindowPlace> WindowPlace::Read(const platform::Preferences& prefs) {
    std::istringstream in(prefs.GetString(kAreaKey));
    WindowPlace place;
    Area& a = place.area;
    std::string rest;
    // A hand-edited or foreign value is no place.
    if (!(in >> a.x >> a.y >> a.w >> a.h) || (in >> rest) || a.w < kLeastW || a.h < kLeastH) return std::nullopt;
    place.fullScreen = prefs.GetString(kFullScreenKey) == "1";
    place.maximised = prefs.GetString(kMaximisedKey) == "1";
    return place;
}

void WindowPlace::Write(platform::Preferences& prefs) const {
    const std::string text = std::to_string(area.x) + " " + std::to_string(area.y) + " " + std::to_string(area.w) +
                             " " + std::to_string(area.h);
    // Each change writes the file: only what changed is set.
    if (prefs.GetString(kAreaKey) != text) prefs.SetString(kAreaKey, text);
    if (prefs.GetString(kFullScreenKey) != (fullScreen ? "1" : "0"))
        prefs.SetString(kFullScreenKey, fullScreen ? "1" : "0");
    if (prefs.GetString(kMaximisedKey) != (maximised ? "1" : "0"))
        prefs.SetString(kMaximisedKey, maximised ? "1" : "0");
}

Area FirstWindow(const Area& screen) {
    int h = screen.h * 9 / 10;
    int w = h * 9 / 16;
    if (w > screen.w * 9 / 10) {
        w = screen.w * 9 / 10;
        h = w * 16 / 9;
    }
    w = std::max(w, WindowPlace::kLeastW);
    h = std::max(h, WindowPlace::kLeastH);
    return {screen.x + (screen.w - w) / 2, screen.y + (screen.h - h) / 2, w, h};
}

WindowPlace OpeningPlace(const std::optional<WindowPlace>& stored, const std::vector<Area>& screens) {
    if (stored) {
        for (const Area& screen : screens) {
            if (!Grabbable(stored->area, screen)) continue;
            WindowPlace place = *stored;
            place.area.w = std::min(place.area.w, std::max(screen.w, WindowPlace::kLeastW));
            place.area.h = std::min(place.area.h, std::max(screen.h, WindowPlace::kLeastH));
            return place;
        }
    }
    WindowPlace first;
    // A screen of unknown size gets the window of old, 540 x 960.
    first.area = FirstWindow(screens.empty() ? Area{0, 0, 600, 1067} : screens.front());
    first.fullScreen = stored && stored->fullScreen;
    return first;
}

}  // namespace sdlfront
