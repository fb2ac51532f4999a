// Every text of both scenes drawn large enough to read on a small phone without zooming:
// 12 CSS pixels tall on a 360 x 640 screen held upright, and on a 640 x 360 and a 915 x 412 one
// on their side, in both languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "platform/Scene.h"
#include "run/RunFixture.h"
#include "scenes/Arrangement.h"

namespace {

using platform::UiObject;

constexpr float kLeastCssPx = 12;

// Each object with a text below `o`, shown or not: a hidden label with its text set is shown
// at some moment.
void ForEachText(const UiObject& o, const std::function<void(const UiObject&)>& check) {
    for (const auto& child : o.children()) {
        if (!child->text.empty()) check(*child);
        ForEachText(*child, check);
    }
}

// The scene laid out for each phone at the usual interface scale, on the canvas its window gives.
void ExpectReadable(platform::Scene& scene) {
    scenes::Arrangement arrangement(scene);
    for (const auto& [w, h] : {std::pair{360.0f, 640.0f}, std::pair{640.0f, 360.0f}, std::pair{915.0f, 412.0f}}) {
        const scenes::Canvas c = scenes::CanvasFor(w, h, 100, arrangement.LandscapeHeight());
        arrangement.Apply(c);
        const float pxPerUnit = std::min(w / c.w, h / c.h) * c.textScale;
        ForEachText(scene.root, [&](const UiObject& o) {
            EXPECT_GE(o.fontSize * pxPerUnit, kLeastCssPx) << o.name << " at " << w << "x" << h;
        });
    }
    arrangement.Apply(scenes::Canvas{});
}

class TextSize : public RunFixture, public testing::WithParamInterface<const char*> {};

TEST_P(TextSize, EveryTextOfTheGameScreenAndItsPanels) {
    G().profile.MyDrevanNotes[0] = 3;
    // The developer's panel too.
    G().dev = true;
    StartRun({way::kGoAhead, way::kSanctuary, way::kSpring}, GetParam());
    for (int i = 0; i < 15; ++i) PA->UpdatePlayerLog(G().texts.PAText[0]);
    // More lives than hearts write their count.
    PP->LMax = 7;
    PP->LPoints = 5;
    h.Frame(0.016f);
    // Every panel opened once, so that its texts are written.
    for (const char* open : {"InventoryButton", "CharacterButton", "CharacterSwitch", "InfoButton", "EvolutionButton",
                             "ShopButton", "NotesButton", "SettingsButton", "HelpButton", "PauseButton"})
        h.Press(open);
    // And the death's summary.
    PA->YouDied();
    h.Frame(0.016f);
    ExpectReadable(h.Scene());
}

TEST_P(TextSize, EveryTextOfTheMenu) {
    testing_support::Harness menu;
    menu.Engine().prefs.SetString("Language", GetParam());
    menu.LoadGameScene("Menu");
    for (const char* open : {"SettingsButton", "HelpButton", "HallOfFameButton", "MessageButton"}) menu.Press(open);
    ExpectReadable(menu.Scene());
}

INSTANTIATE_TEST_SUITE_P(Languages, TextSize, testing::Values("en_US", "ru_RU"));

}  // namespace
