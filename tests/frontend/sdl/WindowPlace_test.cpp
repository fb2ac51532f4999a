// Where the window opens: the player's last place while it can still be reached, else a
// portrait window that fits the screen; what is stored and how nonsense is read.
#include "frontend/sdl/WindowPlace.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/Preferences.h"

namespace {

using sdlfront::Area;
using sdlfront::WindowPlace;

TEST(WindowPlace, TheFirstWindowIsPortraitAndFitsTheScreen) {
    const struct {
        Area screen, window;
    } cases[] = {
        {{0, 0, 1920, 1050}, {694, 52, 531, 945}},       // a desktop screen less its panel
        {{0, 0, 3840, 2110}, {1386, 105, 1068, 1899}},   // four times its points
        {{1920, 0, 1080, 1920}, {1974, 96, 972, 1728}},  // a second screen, upright
        {{0, 0, 600, 400}, {165, 20, 270, 360}},         // too small for the least window's width
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.w) + "x" + std::to_string(c.screen.h));
        const Area w = sdlfront::FirstWindow(c.screen);
        EXPECT_EQ(w, c.window);
        EXPECT_LE(w.h, c.screen.h);
        EXPECT_GT(w.h, w.w);
    }
}

TEST(WindowPlace, TheStoredPlaceIsTakenWhileItsTopCanBeReached) {
    const std::vector<Area> screens = {{0, 0, 1920, 1050}, {1920, 0, 1280, 1024}};
    const struct {
        const char* what;
        Area stored, opened;
    } cases[] = {
        {"on the main screen", {100, 80, 600, 1000}, {100, 80, 600, 1000}},
        {"on the second screen", {2000, 10, 500, 900}, {2000, 10, 500, 900}},
        {"mostly off the right edge", {1800, 10, 500, 900}, {1800, 10, 500, 900}},
        {"where a screen was unplugged", {3500, 10, 500, 900}, sdlfront::FirstWindow(screens[0])},
        {"above every screen", {100, -600, 500, 500}, sdlfront::FirstWindow(screens[0])},
        {"taller than the screen it is on", {2000, 0, 500, 1400}, {2000, 0, 500, 1024}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sdlfront::OpeningPlace(WindowPlace{c.stored}, screens).area, c.opened);
    }
    EXPECT_EQ(sdlfront::OpeningPlace(std::nullopt, screens).area, sdlfront::FirstWindow(screens[0]));
}

TEST(WindowPlace, IsKeptInThePreferencesAndNonsenseIsNoPlace) {
    platform::Preferences prefs("", nullptr);
    EXPECT_FALSE(WindowPlace::Read(prefs));
    WindowPlace place{{-40, 30, 700, 1200}, true, false};
    place.Write(prefs);
    const auto back = WindowPlace::Read(prefs);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->area, place.area);
    EXPECT_TRUE(back->fullScreen);
    EXPECT_FALSE(back->maximised);
    for (const char* nonsense : {"", "1 2 3", "1 2 800 900 5", "a b c d", "0 0 100 100", "0 0 99999999999 800"}) {
        SCOPED_TRACE(nonsense);
        prefs.SetString("window", nonsense);
        EXPECT_FALSE(WindowPlace::Read(prefs));
    }
    // Full screen is kept even when the window's place is not.
    EXPECT_TRUE(
        sdlfront::OpeningPlace(WindowPlace{{5000, 5000, 600, 900}, true, false}, {{0, 0, 1920, 1050}}).fullScreen);
}

}  // namespace
