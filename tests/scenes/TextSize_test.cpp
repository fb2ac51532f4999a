// Every text of both scenes drawn large enough to read on a small phone without zooming:
// 12 CSS pixels tall on a 360 x 640 screen held upright and on a 915 x 412 one on its side, in
// both languages; on a 640 x 360 one, as large as the strip's 2160 units' width allows there.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "platform/Scene.h"
#include "run/RunFixture.h"
#include "scenes/Arrangement.h"
#include "scenes/LandscapeLayout.h"

namespace {

using platform::UiObject;

constexpr float kLeastCssPx = 12;
// A 640 px wide phone on its side shows the 2160 units' strip at 0.3 px a unit; a larger one
// such as 915 x 412 shows it as large as upright.
constexpr float kLeastCssPxOnASmallPhonesSide = 10;

// Pixels per canvas unit of a label's size at the usual interface scale, on a phone of w x h
// points, the landscape canvas as tall as `landscapeH`.
float PxPerUnit(float w, float h, float landscapeH) {
    const scenes::Canvas c = scenes::CanvasFor(w, h, 100, landscapeH);
    return std::min(w / c.w, h / c.h) * c.textScale;
}

// The smallest text below each of the root's children (the screen's blocks and its panels),
// shown or not: a hidden label with its text set is shown at some moment.
struct Smallest {
    float size = 1e9f;
    std::string name;
};
void Collect(const UiObject& o, const std::string& screen, std::map<std::string, Smallest>& out) {
    if (!o.text.empty() && o.fontSize < out[screen].size) out[screen] = {o.fontSize, o.name};
    for (const auto& child : o.children()) Collect(*child, screen, out);
}

void ExpectReadable(platform::Scene& scene) {
    const UiObject& root = scene.root;
    std::map<std::string, Smallest> smallest;
    for (const auto& child : root.children()) Collect(*child, child->name, smallest);
    // On its side the canvas is as tall as the tallest landscape place of the block or panel.
    std::map<std::string, float> landscapeH;
    for (const scenes::Place& p : scenes::LandscapeLayout(scene.Name()))
        landscapeH[p.name] = std::max(scenes::kLandscapeShortH, 2 * std::abs(p.rect.y) + p.rect.h);
    for (const auto& [screen, s] : smallest) {
        SCOPED_TRACE(screen + ": " + s.name);
        EXPECT_GE(s.size * PxPerUnit(360, 640, scenes::kLandscapeH), kLeastCssPx);
        const auto place = landscapeH.find(screen);
        const float h = place == landscapeH.end() ? scenes::kLandscapeShortH : place->second;
        EXPECT_GE(s.size * PxPerUnit(915, 412, h), kLeastCssPx);
        EXPECT_GE(s.size * PxPerUnit(640, 360, h), kLeastCssPxOnASmallPhonesSide);
    }
}

class TextSize : public RunFixture, public testing::WithParamInterface<const char*> {};

TEST_P(TextSize, EveryTextOfTheGameScreenAndItsPanels) {
    G().profile.MyDrevanNotes[0] = 3;
    // The developer's panel too.
    G().dev = true;
    StartRun({way::kGoAhead, way::kSanctuary, way::kSpring}, GetParam());
    for (int i = 0; i < 15; ++i) PA->UpdatePlayerLog(G().texts.PAText[0]);
    // Every panel opened once, so that its texts are written.
    for (const char* open : {"InventoryButton", "CharacterButton", "CharacterSwitch", "InfoButton", "EvolutionButton",
                             "ShopButton", "NotesButton", "SettingsButton", "HelpButton", "PauseButton"})
        h.Press(open);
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
