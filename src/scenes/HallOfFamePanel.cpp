#include "scenes/HallOfFamePanel.h"

#include <algorithm>

#include "game/Game.h"
#include "game/TextIds.h"
#include "platform/UiObject.h"
#include "shell/History.h"

namespace {

using platform::UiObject;
using enum scenes::Kind;
using enum platform::TextAlign;

constexpr int kListed = 10;
// A long name is cut, so that every line fits its row.
constexpr int kNameShown = 16;
constexpr platform::Color kListTitle{255, 210, 74, 255};

// clang-format off
const scenes::Row kLayout[] = {
    {.name = "HallOfFamePanel", .rect = {0, 60, 1040, 1500}, .background = {24, 20, 30, 255}, .shown = false,
        .raycastTarget = true},
    {.name = "HallOfFameTitle", .parent = "HallOfFamePanel", .kind = Label, .rect = {0, 680, 760, 90},
        .fontSize = 56},
    {.name = "HallOfFameClose", .parent = "HallOfFamePanel", .rect = {450, 680, 110, 110},
        .background = {90, 30, 40, 255}, .text = "X", .fontSize = 56},
    {.name = "BestRunsTitle", .parent = "HallOfFamePanel", .kind = Label, .rect = {0, 595, 960, 56}, .fontSize = 38,
        .textColor = kListTitle},
    {.name = "BestRun#", .parent = "HallOfFamePanel", .kind = Label, .rect = {0, 535, 980, 56}, .count = kListed,
        .step = {0, -58}, .fontSize = 22, .align = Left, .textColor = {232, 220, 192, 255}},
    {.name = "LastRunsTitle", .parent = "HallOfFamePanel", .kind = Label, .rect = {0, -45, 960, 56}, .fontSize = 38,
        .textColor = kListTitle},
    {.name = "LastRun#", .parent = "HallOfFamePanel", .kind = Label, .rect = {0, -105, 980, 56}, .count = kListed,
        .step = {0, -58}, .fontSize = 22, .align = Left, .textColor = {232, 220, 192, 255}},
};
// clang-format on

void Fill(const Game& game, UiObject& panel, const std::string& prefix, const std::vector<RunRecord>& runs,
          int64_t deepest) {
    for (int i = 0; i < kListed; ++i) {
        UiObject& line = scenes::Object(panel, prefix + std::to_string(i));
        const auto at = static_cast<std::size_t>(i);
        line.text = at < runs.size() ? HallOfFameLine(game, runs[at], runs[at].floor == deepest) : std::string();
    }
}

}  // namespace

std::span<const scenes::Row> HallOfFameLayout() { return kLayout; }

std::string HallOfFameLine(const Game& game, const RunRecord& run, bool deepest) {
    const auto& ui = game.texts.UiText;
    const std::string floor = ui[text::kRunFloor] + std::to_string(run.floor);
    return (deepest ? "<color=#FFD24A>" + floor + " " + ui[text::kDeepest] + "</color>" : floor) + " · " +
           platform::Utf8Clipped(run.name, kNameShown) + " · " + run.cause + " · " + run.when.substr(0, 10);
}

void WireHallOfFame(Game& game, UiObject& root, UiObject& openButton) {
    UiObject& panel = scenes::Object(root, "HallOfFamePanel");
    // Read at each opening: a run may have ended and the language changed since.
    openButton.onClick.push_back([&game, &panel] {
        const auto& ui = game.texts.UiText;
        const std::vector<RunRecord> runs = history::Load(game.engine.files, game.profile.DCount);
        int64_t deepest = 0;
        for (const RunRecord& run : runs) deepest = std::max(deepest, run.floor);
        scenes::Object(panel, "HallOfFameTitle").text = ui[text::kHallOfFame];
        scenes::Object(panel, "BestRunsTitle").text = ui[text::kBestRuns];
        scenes::Object(panel, "LastRunsTitle").text = runs.empty() ? ui[text::kNoRunsYet] : ui[text::kLastRuns];
        Fill(game, panel, "BestRun", history::Best(runs, kListed), deepest);
        Fill(game, panel, "LastRun", history::Last(runs, kListed), deepest);
        panel.activeSelf = true;
    });
    scenes::Object(panel, "HallOfFameClose").onClick.push_back([&panel] { panel.activeSelf = false; });
}
