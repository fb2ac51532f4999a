#include "scenes/HallOfFamePanel.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/DeathCause.h"
#include "app/DeathSummary.h"
#include "app/History.h"
#include "game/Game.h"
#include "game/TextIds.h"
#include "platform/UiObject.h"

namespace {

using platform::UiObject;
using enum scenes::Kind;
using enum platform::TextAlign;

constexpr int kListed = 10;
// A long name is cut, so that every line fits its row.
constexpr int kNameShown = 16;
constexpr int kPerPage = 5;
constexpr platform::Color kListTitle{255, 210, 74, 255};
constexpr platform::Color kLineColor{232, 220, 192, 255};
constexpr platform::Color kTurnColor{50, 78, 150, 255};

// clang-format off
const scenes::Row kLayout[] = {
    {.name = "HallOfFamePanel", .rect = {0, 60, 1040, 1500}, .background = {24, 20, 30, 255}, .shown = false,
        .raycastTarget = true},
    {.name = "HallOfFameTitle", .parent = "HallOfFamePanel", .kind = Label, .rect = {0, 680, 760, 90},
        .fontSize = 56},
    {.name = "HallOfFameClose", .parent = "HallOfFamePanel", .rect = {450, 680, 110, 110},
        .background = {90, 30, 40, 255}, .text = "X", .fontSize = 56},
    // The best runs and the last runs, five rows a page, up to four lines a row at a phone's size.
    {.name = "HallOfFameBest", .parent = "HallOfFamePanel", .rect = {0, 0, 1040, 1500}},
    {.name = "HallOfFameLast", .parent = "HallOfFamePanel", .rect = {0, 0, 1040, 1500}, .shown = false},
    {.name = "BestRunsTitle", .parent = "HallOfFameBest", .kind = Label, .rect = {0, 595, 960, 56}, .fontSize = 38,
        .textColor = kListTitle},
    {.name = "BestRun#", .parent = "HallOfFameBest", .kind = Label, .rect = {0, 465, 980, 210}, .count = kPerPage,
        .step = {0, -215}, .fontSize = 36, .align = Left, .textColor = kLineColor},
    {.name = "BestRun#", .parent = "HallOfFameBest", .kind = Label, .rect = {0, 465, 980, 210}, .count = kPerPage,
        .first = kPerPage, .step = {0, -215}, .fontSize = 36, .align = Left, .textColor = kLineColor},
    {.name = "LastRunsTitle", .parent = "HallOfFameLast", .kind = Label, .rect = {0, 595, 960, 56}, .fontSize = 38,
        .textColor = kListTitle},
    {.name = "LastRun#", .parent = "HallOfFameLast", .kind = Label, .rect = {0, 465, 980, 210}, .count = kPerPage,
        .step = {0, -215}, .fontSize = 36, .align = Left, .textColor = kLineColor},
    {.name = "LastRun#", .parent = "HallOfFameLast", .kind = Label, .rect = {0, 465, 980, 210}, .count = kPerPage,
        .first = kPerPage, .step = {0, -215}, .fontSize = 36, .align = Left, .textColor = kLineColor},
    {.name = "HallOfFamePrevious", .parent = "HallOfFamePanel", .rect = {-150, -680, 200, 100},
        .background = kTurnColor, .text = "<", .fontSize = 56},
    {.name = "HallOfFameNext", .parent = "HallOfFamePanel", .rect = {150, -680, 200, 100},
        .background = kTurnColor, .text = ">", .fontSize = 56},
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

// The pages in order: each list's first five, and its next five when there are more; with
// no run at all, only the page saying so.
std::vector<std::pair<std::string, int>> Pages(UiObject& panel) {
    std::vector<std::pair<std::string, int>> pages;
    for (const char* list : {"BestRun", "LastRun"}) {
        for (int half = 0; half < kListed / kPerPage; ++half)
            if (!scenes::Object(panel, list + std::to_string(half * kPerPage)).text.empty())
                pages.emplace_back(list, half);
    }
    if (pages.empty()) pages.emplace_back("LastRun", 0);
    return pages;
}

void ShowPage(UiObject& panel, int page) {
    const auto pages = Pages(panel);
    const int last = static_cast<int>(pages.size()) - 1;
    page = std::clamp(page, 0, last);
    const auto& [list, half] = pages[static_cast<std::size_t>(page)];
    scenes::Object(panel, "HallOfFameBest").activeSelf = list == "BestRun";
    scenes::Object(panel, "HallOfFameLast").activeSelf = list == "LastRun";
    for (const char* rows : {"BestRun", "LastRun"})
        for (int i = 0; i < kListed; ++i)
            scenes::Object(panel, rows + std::to_string(i)).activeSelf = i / kPerPage == half;
    UiObject& previous = scenes::Object(panel, "HallOfFamePrevious");
    UiObject& next = scenes::Object(panel, "HallOfFameNext");
    previous.activeSelf = page > 0;
    next.activeSelf = page < last;
}

int ShownPage(UiObject& panel) {
    const auto pages = Pages(panel);
    const bool last = scenes::Object(panel, "HallOfFameLast").activeSelf;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const auto& [list, half] = pages[p];
        if ((list == "LastRun") == last && scenes::Object(panel, list + std::to_string(half * kPerPage)).activeSelf)
            return static_cast<int>(p);
    }
    return 0;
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
        ShowPage(panel, 0);
        panel.activeSelf = true;
    });
    UiObject& record = scenes::Object(panel, "HallOfFameRecord");
    scenes::Object(panel, "HallOfFameClose").onClick.push_back([&panel, &record] {
        record.activeSelf = false;
        panel.activeSelf = false;
    });
    scenes::Object(panel, "HallOfFamePrevious").onClick.push_back([&panel] { ShowPage(panel, ShownPage(panel) - 1); });
    scenes::Object(panel, "HallOfFameNext").onClick.push_back([&panel] { ShowPage(panel, ShownPage(panel) + 1); });
    scenes::Object(record, "HallOfFameRecordClose").onClick.push_back([&record] { record.activeSelf = false; });
}
