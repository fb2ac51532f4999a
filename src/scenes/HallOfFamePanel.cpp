#include "scenes/HallOfFamePanel.h"

#include <algorithm>

#include "game/Game.h"
#include "game/TextIds.h"
#include "platform/UiObject.h"
#include "shell/DeathCause.h"
#include "shell/DeathSummary.h"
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
    // A pressed row's run, told whole, over the lists.
    {.name = "HallOfFameRecord", .parent = "HallOfFamePanel", .rect = {0, 0, 1040, 1500},
        .background = {24, 20, 30, 255}, .shown = false, .raycastTarget = true},
    {.name = "HallOfFameRecordTitle", .parent = "HallOfFameRecord", .kind = Label, .rect = {0, 560, 860, 90},
        .fontSize = 40, .textColor = kListTitle},
    {.name = "HallOfFameRecordClose", .parent = "HallOfFameRecord", .rect = {450, 680, 110, 110},
        .background = {90, 30, 40, 255}, .text = "X", .fontSize = 56},
    {.name = "HallOfFameRecordText", .parent = "HallOfFameRecord", .kind = Label, .rect = {0, 60, 940, 880},
        .fontSize = 38, .align = Left, .textColor = {232, 220, 192, 255}},
};
// clang-format on

void Fill(const Game& game, UiObject& panel, const std::string& prefix, const std::vector<RunRecord>& runs,
          int64_t deepest) {
    UiObject& record = scenes::Object(panel, "HallOfFameRecord");
    for (int i = 0; i < kListed; ++i) {
        UiObject& line = scenes::Object(panel, prefix + std::to_string(i));
        const auto at = static_cast<std::size_t>(i);
        line.onClick.clear();
        line.text = at < runs.size() ? HallOfFameLine(game, runs[at], runs[at].floor == deepest) : std::string();
        if (at >= runs.size()) continue;
        // A row opens its run's record.
        line.onClick.push_back([&game, &record, run = runs[at]] {
            scenes::Object(record, "HallOfFameRecordTitle").text =
                platform::Utf8Clipped(run.name, kNameShown) + " · " + run.when.substr(0, 10);
            scenes::Object(record, "HallOfFameRecordText").text = DescribeRun(game.texts, run);
            record.activeSelf = true;
        });
    }
}

}  // namespace

std::span<const scenes::Row> HallOfFameLayout() { return kLayout; }

std::string HallOfFameLine(const Game& game, const RunRecord& run, bool deepest) {
    const auto& ui = game.texts.UiText;
    const std::string floor = ui[text::kRunFloor] + std::to_string(run.floor);
    // Lines written before causes were codes are read from their words, or keep them.
    const std::string cause =
        cause::Text(game.texts, run.causeCode.empty() ? cause::FromWords(run.cause) : run.causeCode);
    return (deepest ? "<color=#FFD24A>" + floor + " " + ui[text::kDeepest] + "</color>" : floor) + " · " +
           platform::Utf8Clipped(run.name, kNameShown) + " · " + (cause.empty() ? run.cause : cause) + " · " +
           run.when.substr(0, 10);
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
    UiObject& record = scenes::Object(panel, "HallOfFameRecord");
    scenes::Object(panel, "HallOfFameClose").onClick.push_back([&panel, &record] {
        record.activeSelf = false;
        panel.activeSelf = false;
    });
    scenes::Object(record, "HallOfFameRecordClose").onClick.push_back([&record] { record.activeSelf = false; });
}
