// The canvas a window gets, the interface scale kept for it, and both scenes laid out on it
// in both orientations and back.
#include "scenes/Arrangement.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/PointerInput.h"
#include "platform/Preferences.h"
#include "run/RunFixture.h"
#include "scenes/LandscapeLayout.h"
#include "scenes/WindowLayout.h"
#include "support/Harness.h"
#include "support/Layout.h"

namespace {

using scenes::Canvas;
using scenes::CanvasFor;
using testing_support::Harness;

TEST(CanvasFor, TakesTheWindowsShapeAndNeverLessThanTheScreenNeeds) {
    const struct Case {
        float w, h;
        int scale;
        Canvas canvas;
    } cases[] = {
        // The opening window is too small at every scale: the portrait screen just fits.
        {540, 960, 100, {1080, 1920, false}},
        {540, 960, 75, {1080, 1920, false}},
        // A large portrait window: more room around the screen at 100 %, less at 150 %.
        {1200, 2000, 100, {1800, 3000, false}},
        {1200, 2000, 150, {1200, 2000, false}},
        // A square window is not wider than tall.
        {1000, 1000, 100, {1920, 1920, false}},
        // Landscape: the screen fills the window at any scale, the height binding at 16:9.
        {1920, 1080, 100, {2773, 1560, true}},
        {1920, 1080, 200, {2773, 1560, true}},
        {1920, 1080, 75, {2773, 1560, true}},
        {2560, 1440, 125, {2773, 1560, true}},
        // Nearly square: the width binds.
        {1100, 1000, 200, {2160, 1964, true}},
        {1100, 1000, 75, {2160, 1964, true}},
        // No window to speak of: the portrait canvas.
        {0, 0, 100, {1080, 1920, false}},
        {-5, 900, 100, {1080, 1920, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " at " + std::to_string(c.scale));
        const Canvas got = CanvasFor(c.w, c.h, c.scale);
        EXPECT_EQ(got.w, c.canvas.w);
        EXPECT_EQ(got.h, c.canvas.h);
        EXPECT_EQ(got.landscape, c.canvas.landscape);
    }
    // The strip alone: a 16:9 window is filled across, a phone on its side from top to bottom.
    EXPECT_EQ(CanvasFor(1920, 1080, 100, scenes::kLandscapeShortH), (Canvas{2160, 1215, true}));
    EXPECT_EQ(CanvasFor(915, 412, 100, scenes::kLandscapeShortH), (Canvas{2310, 1040, true}));
    // Scales between the steps or beyond the ends count as the step below or the end.
    EXPECT_EQ(CanvasFor(1920, 1080, 110).textScale, 1);
    EXPECT_EQ(CanvasFor(1920, 1080, 1000).textScale, 2);
    EXPECT_EQ(CanvasFor(1920, 1080, 10).textScale, 0.75f);
}

TEST(UiScale, KeepsOnlyItsStepsAndReadsNonsenseAsTheUsualScale) {
    platform::Preferences prefs("", nullptr);
    EXPECT_EQ(scenes::UiScale::Read(prefs).percent, 100);
    const std::map<std::string, int> stored = {{"150", 150}, {"75", 75},   {"200", 200}, {"130", 125}, {"500", 200},
                                               {"-3", 75},   {"big", 100}, {"", 100},    {"125%", 100}};
    for (const auto& [text, percent] : stored) {
        prefs.SetString("uiScale", text);
        EXPECT_EQ(scenes::UiScale::Read(prefs).percent, percent) << text;
    }
    scenes::UiScale{.percent = 260}.Write(prefs);
    EXPECT_EQ(prefs.GetString("uiScale"), "200");
}

TEST(CanvasFor, EveryScaleStepMakesTheTextLargerInEveryWindow) {
    // Phones both ways, the desktop's first window, a wide desktop, a large screen.
    const float windows[][2] = {{360, 640}, {640, 360}, {915, 412}, {540, 960}, {1920, 1080}, {2560, 2880}};
    for (const auto& [w, h] : windows) {
        SCOPED_TRACE(std::to_string(static_cast<int>(w)) + "x" + std::to_string(static_cast<int>(h)));
        float before = 0;
        for (int percent = scenes::UiScale::kLowest; percent <= scenes::UiScale::kHighest;
             percent += scenes::UiScale::kStep) {
            const scenes::Canvas c = scenes::CanvasFor(w, h, percent);
            // A text's height in points: the canvas is drawn at the window's size.
            const float points = c.textScale * std::min(w / c.w, h / c.h);
            EXPECT_GT(points, before * 1.05f) << percent;
            if (percent == 100) {
                EXPECT_EQ(c.textScale, 1) << "100 % leaves the text as laid out";
            }
            before = points;
        }
    }
}

TEST(UiScale, StartsFromTheFrontEndsValueUntilThePlayerPicksOne) {
    platform::Preferences prefs("", nullptr);
    // The phone's text size, as the page reads it, brought to a step.
    EXPECT_EQ(scenes::UiScale::Read(prefs, 150).percent, 150);
    EXPECT_EQ(scenes::UiScale::Read(prefs, 140).percent, 125);
    EXPECT_EQ(scenes::UiScale::Read(prefs, 900).percent, 200);
    scenes::UiScale{.percent = 75}.Write(prefs);
    EXPECT_EQ(scenes::UiScale::Read(prefs, 150).percent, 75);
}

std::map<std::string, platform::Rect> Rects(platform::UiObject& o, std::map<std::string, platform::Rect> rects = {}) {
    for (const auto& child : o.children()) {
        rects[child->name] = child->rect;
        rects = Rects(*child, std::move(rects));
    }
    return rects;
}

// Every place names an object of the scene, and the scene comes back to its portrait places.
void ExpectRoundTrip(platform::Scene& scene) {
    for (const scenes::Place& place : scenes::LandscapeLayout(scene.Name()))
        EXPECT_NE(scene.root.Find(std::string(place.name)), nullptr) << place.name;
    const auto portrait = Rects(scene.root);
    scenes::Arrangement arrangement(scene);
    arrangement.Apply(CanvasFor(1920, 1080, 100));
    EXPECT_EQ(scene.root.rect.w, 2773);
    for (const scenes::Place& place : scenes::LandscapeLayout(scene.Name()))
        EXPECT_EQ(scene.root.Find(std::string(place.name))->rect.x, place.rect.x) << place.name;
    arrangement.Apply(Canvas{});
    const auto back = Rects(scene.root);
    ASSERT_EQ(back.size(), portrait.size());
    for (const auto& [name, r] : portrait) {
        const platform::Rect& b = back.at(name);
        EXPECT_TRUE(r.x == b.x && r.y == b.y && r.w == b.w && r.h == b.h) << name;
    }
}

class Arrangement : public RunFixture {};

TEST_F(Arrangement, TheDevGameComesBackToItsPortraitPlaces) {
    G().dev = true;
    StartRun();
    ExpectRoundTrip(h.Scene());
    // Covers of the whole screen cover any canvas.
    scenes::Arrangement arrangement(h.Scene());
    arrangement.Apply(CanvasFor(3840, 1600, 100));
    for (const char* cover : {"DPanel", "TutorialPanel"}) {
        EXPECT_EQ(h.Object(cover).rect.w, h.Scene().root.rect.w) << cover;
        EXPECT_EQ(h.Object(cover).rect.h, h.Scene().root.rect.h) << cover;
    }
}

TEST(MenuArrangement, TheMenuComesBackToItsPortraitPlaces) {
    Harness h;
    h.LoadGameScene("Menu");
    ExpectRoundTrip(h.Scene());
}

}  // namespace

namespace {

// The smallest box around the shown objects below the root, but for those laid over all of it.
testing_support::Box Used(const platform::UiObject& root) {
    testing_support::Box used{1e9f, -1e9f, 1e9f, -1e9f};
    for (const auto& child : root.children()) {
        if (!child->activeSelf || (child->rect.w == root.rect.w && child->rect.h == root.rect.h)) continue;
        const auto b = testing_support::WorldBox(*child);
        used = {std::min(used.left, b.left), std::max(used.right, b.right), std::min(used.bottom, b.bottom),
                std::max(used.top, b.top)};
    }
    return used;
}

}  // namespace

TEST_F(Arrangement, AWindowOnItsSideIsFilledAndKeepsItsCanvasWhileAPanelIsOpen) {
    StartRun({way::kGoAhead, way::kSanctuary, way::kSpring});
    h.Object("TutorialPanel").activeSelf = false;
    scenes::WindowLayout layout(h.Engine());
    platform::UiObject& root = h.Scene().root;
    // Phones on their side, a small and a large 16:9 desktop window.
    for (const auto& [w, hgt] : {std::pair{915.0f, 412.0f}, std::pair{640.0f, 360.0f}, std::pair{1280.0f, 720.0f},
                                 std::pair{1920.0f, 1080.0f}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(w)) + "x" + std::to_string(static_cast<int>(hgt)));
        auto arrange = [&] {
            const Canvas c = layout.CanvasFor(w, hgt, 100);
            layout.Update(c);
            return c;
        };
        const Canvas strip = arrange();
        ASSERT_TRUE(strip.landscape);
        const auto used = Used(root);
        EXPECT_GE((used.right - used.left) / strip.w, 0.9f);
        EXPECT_GE((used.top - used.bottom) / strip.h, 0.9f);
        EXPECT_TRUE(testing_support::Inside(used, testing_support::CanvasBox(root)));

        // The information's pages, once as tall as the portrait box, lie across the strip.
        h.Object("InfoPanel").activeSelf = true;
        EXPECT_EQ(arrange(), strip);
        EXPECT_TRUE(testing_support::Inside(Used(root), testing_support::CanvasBox(root)));
        h.Object("InfoPanel").activeSelf = false;
        EXPECT_EQ(arrange(), strip);
    }
}

namespace {

// Whether the object and each of its descendants, shown or not, lie inside `frame`; the first
// that does not is named.
std::string OutsideOf(const platform::UiObject& o, const testing_support::Box& frame) {
    if (!testing_support::Inside(testing_support::WorldBox(o), frame)) return o.name;
    for (const auto& child : o.children())
        if (std::string out = OutsideOf(*child, frame); !out.empty()) return out;
    return {};
}

// A folded panel's shown children keep to their column.
// `x`: where the panel's centre lies from the fold.
std::string AcrossTheFold(const platform::UiObject& panel, float x = 0) {
    for (const auto& child : panel.children()) {
        if (!child->activeSelf) continue;
        const platform::Rect& r = child->rect;
        // A list that only holds rows (nothing of its own is drawn) is judged by its rows.
        if (!child->children().empty() && child->background.a == 0 && child->text.empty() && child->sprite.empty()) {
            if (std::string inside = AcrossTheFold(*child, x + r.x); !inside.empty()) return inside;
            continue;
        }
        if (x + r.x - r.w / 2 < 0 && x + r.x + r.w / 2 > 0) return child->name;
    }
    return {};
}

// Shows each group of objects in turn, the last being the panel checked, in windows on their
// side: the canvas stays the strip, so the text keeps its size, and the panel keeps to the game
// frame (where the screen's blocks lie) and to its columns.
void ExpectPanelsKeepToTheFrame(Harness& h, scenes::WindowLayout& layout,
                                const std::vector<std::vector<const char*>>& panels) {
    platform::UiObject& root = h.Scene().root;
    for (const auto& shown : panels) {
        for (const auto& [w, hgt] : {std::pair{915.0f, 412.0f}, std::pair{640.0f, 360.0f}, std::pair{1280.0f, 720.0f},
                                     std::pair{1920.0f, 1080.0f}}) {
            SCOPED_TRACE(std::string(shown.back()) + " at " + std::to_string(static_cast<int>(w)) + "x" +
                         std::to_string(static_cast<int>(hgt)));
            for (const char* o : shown) h.Object(o).activeSelf = false;
            const Canvas strip = layout.CanvasFor(w, hgt, 100);
            layout.Update(strip);
            const testing_support::Box frame = Used(root);
            for (const char* o : shown) h.Object(o).activeSelf = true;
            const Canvas c = layout.CanvasFor(w, hgt, 100);
            EXPECT_EQ(c, strip);
            layout.Update(c);
            platform::UiObject& panel = h.Object(shown.back());
            EXPECT_EQ(OutsideOf(panel, frame), "");
            for (const auto& child : panel.children())
                EXPECT_EQ(OutsideOf(*child, testing_support::WorldBox(panel)), "") << "in its panel";
            EXPECT_EQ(OutsideOf(panel, testing_support::CanvasBox(root)), "");
            for (const scenes::Place& place : scenes::LandscapeLayout(h.Scene().Name())) {
                if (place.fold && place.name == panel.name) {
                    EXPECT_EQ(AcrossTheFold(panel), "");
                }
            }
            for (const char* o : shown) h.Object(o).activeSelf = false;
        }
    }
}

}  // namespace

TEST_F(Arrangement, EveryPanelOnItsSideKeepsToTheGameFrameAndToTheTextsSize) {
    // One for both languages' scenes: each is laid out from its portrait places as built.
    scenes::WindowLayout layout(h.Engine());
    for (const char* language : {"en_US", "ru_RU"}) {
        SCOPED_TRACE(language);
        StartRun({way::kGoAhead}, language);
        h.Object("TutorialPanel").activeSelf = false;
        ExpectPanelsKeepToTheFrame(h, layout,
                                   {{"InventoryPanel"},
                                    {"InventoryPanel", "ItemDescriptionPanel"},
                                    {"InventoryPanel", "ItemTooltip"},
                                    {"ShopPanel"},
                                    {"CharacterPanel", "SkillsPanel"},
                                    {"CharacterPanel", "AbilityPanel"},
                                    {"SettingsPanel"},
                                    {"HelpPanel"},
                                    {"InfoPanel"},
                                    {"NotesPanel"},
                                    {"CardGamePanel"},
                                    {"CardGamePanel", "CardRules1"},
                                    {"CardGamePanel", "CardRules2"},
                                    {"CardGamePanel", "CardRules3"},
                                    {"CardGamePanel", "CardRules4"},
                                    {"CardGamePanel", "CardRules5"},
                                    {"EvolutionPanel"},
                                    {"EvolutionPanel", "EvoDescription"},
                                    {"TutorialPanel", "TutorialBox"},
                                    {"PausePanel", "PauseBox"},
                                    {"DPanel", "DeathBox"}});
    }
}

TEST_F(Arrangement, TheTopBarHoldsItsCountersApartUprightAndOnItsSide) {
    StartRun({way::kGoAhead});
    // Every counter shown, the life count too.
    PP->LMax = 7;
    PP->LPoints = 5;
    h.Frame(0.016f);
    scenes::WindowLayout layout(h.Engine());
    const platform::UiObject& bar = h.Object("TopBar");
    for (const auto& [w, hgt] : {std::pair{360.0f, 640.0f}, std::pair{915.0f, 412.0f}, std::pair{640.0f, 360.0f},
                                 std::pair{1280.0f, 720.0f}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(w)) + "x" + std::to_string(static_cast<int>(hgt)));
        layout.Update(layout.CanvasFor(w, hgt, 100));
        std::vector<const platform::UiObject*> shown;
        for (const auto& child : bar.children())
            if (child->activeSelf) shown.push_back(child.get());
        ASSERT_TRUE(h.Object("LifeCount").activeSelf);
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(OutsideOf(*shown[i], testing_support::WorldBox(bar)), "");
            for (size_t j = i + 1; j < shown.size(); ++j) {
                // A socket rings its life.
                const bool ringed = shown[i]->rect.x == shown[j]->rect.x && shown[i]->rect.y == shown[j]->rect.y;
                EXPECT_FALSE(!ringed && testing_support::Overlap(testing_support::WorldBox(*shown[i]),
                                                                 testing_support::WorldBox(*shown[j])))
                    << shown[i]->name << " and " << shown[j]->name;
            }
        }
    }
}

TEST_F(Arrangement, TheDevPanelOnItsSideKeepsToTheGameFrame) {
    G().dev = true;
    StartRun({way::kGoAhead});
    h.Object("TutorialPanel").activeSelf = false;
    scenes::WindowLayout layout(h.Engine());
    ExpectPanelsKeepToTheFrame(h, layout, {{"DevPanel"}});
}

TEST_F(Arrangement, SettingsOpenedFromThePauseHideItsBoxOnEitherSide) {
    scenes::WindowLayout layout(h.Engine());
    StartRun();
    h.Object("TutorialPanel").activeSelf = false;
    h.Object("PausePanel").activeSelf = true;
    h.Object("SettingsPanel").activeSelf = true;
    for (const auto& [w, hgt] : {std::pair{1080.0f, 1920.0f}, std::pair{915.0f, 412.0f}, std::pair{1920.0f, 1080.0f}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(w)) + "x" + std::to_string(static_cast<int>(hgt)));
        layout.Update(layout.CanvasFor(w, hgt, 100));
        EXPECT_TRUE(testing_support::Inside(testing_support::WorldBox(h.Object("PauseBox")),
                                            testing_support::WorldBox(h.Object("SettingsPanel"))));
    }
}

TEST(MenuArrangement, EveryPanelOnItsSideKeepsToTheGameFrameAndToTheTextsSize) {
    Harness h;
    scenes::WindowLayout layout(h.Engine());
    h.LoadGameScene("Menu");
    ExpectPanelsKeepToTheFrame(
        h, layout, {{"SettingsPanel"}, {"HelpPanel"}, {"HallOfFamePanel"}, {"HallOfFamePanel", "HallOfFameRecord"}});
}
