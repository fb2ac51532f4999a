#pragma once
// Where the window opens: where the player left it, kept in the preferences, while that still
// lies on a screen; else a portrait window as large as fits the screen's free area, centred.
// In points, as the window system counts them; nothing here knows SDL.
#include <optional>
#include <vector>

namespace platform {
class Preferences;
}

namespace sdlfront {

struct Area {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Area&) const = default;
};

struct WindowPlace {
    Area area;  // of the window when it is neither full screen nor maximised
    bool fullScreen = false;
    bool maximised = false;

    // The least window worth opening; a smaller one stored is not taken.
    static constexpr int kLeastW = 270, kLeastH = 300;

    static std::optional<WindowPlace> Read(const platform::Preferences& prefs);
    void Write(platform::Preferences& prefs) const;
};

// The place to open at, given the stored one and the screens' free areas (the first is the
// main screen's): the stored place while its top edge can still be reached on some screen,
// no larger than that screen; else the first window on the main screen.
WindowPlace OpeningPlace(const std::optional<WindowPlace>& stored, const std::vector<Area>& screens);

// A portrait window of the game's shape, nine parts by sixteen, nine tenths of the screen's
// free height (or width, on a screen narrower than that shape), centred in it.
Area FirstWindow(const Area& screen);

}  // namespace sdlfront
