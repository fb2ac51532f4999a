#include "app/LogView.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "platform/PointerInput.h"
#include "run/PlayerActions.h"

namespace {

bool HasBlack(const std::string& line) {
    static constexpr std::string_view tag = "<color=black>";
    auto same = [](char t, char l) { return std::tolower(static_cast<unsigned char>(l)) == t; };
    // Only a '<' can start the tag, and most lines have none.
    for (size_t at = line.find('<'); at != std::string::npos; at = line.find('<', at + 1))
        if (line.size() - at >= tag.size() &&
            std::equal(tag.begin(), tag.end(), line.begin() + static_cast<std::ptrdiff_t>(at), same))
            return true;
    return false;
}

}  // namespace

LogView::LogView(PlayerActions& PA, platform::UiObject& root, std::string awfulChest)
    : PA_(PA), root_(root), awfulChest_(std::move(awfulChest)) {}

void LogView::Start() {
    lastLogged_ = PA_.LinesLogged;
    platform::UiObject& panel = *PA_.PlayerLog[0]->parent();
    panel.raycastTarget = true;
    panel.onScroll = [this](float dy) { Scroll(dy); };
}

LogView::Rows LogView::Fitted() const {
    const float panel = PA_.PlayerLog[0]->parent()->rect.h, row = PA_.PlayerLog[0]->rect.h;
    if (!(row > 0)) return {0, 0, 0};
    return {panel / 2 - row / 2, -row, std::min(kShown, std::max(1, static_cast<int>(panel / row)))};
}

bool LogView::IsWarning(const std::string& line) const { return HasBlack(line) || line == awfulChest_; }

void LogView::Scroll(float dy) {
    const Rows fitted = Fitted();
    if (fitted.step == 0) return;
    pending_ += dy;
    // Rows go down the panel, so a line's step is negative: moving up shows a newer one.
    const float line = std::abs(fitted.step);
    const int lines = static_cast<int>(pending_ / line);
    pending_ -= static_cast<float>(lines) * line;
    const int rows = std::clamp(PA_.LogLength, 0, static_cast<int>(PA_.PlayerLog.size()));
    const int oldest = std::max(0, rows - fitted.shown);
    const int wanted = back_ - lines;
    // Past either end the rest of the movement is spent, so turning back answers at once.
    if (wanted < 0 || wanted > oldest) pending_ = 0;
    back_ = std::clamp(wanted, 0, oldest);
}

bool LogView::Covered() const {
    const platform::UiObject& panel = *PA_.PlayerLog[0]->parent();
    float x, y;
    panel.WorldCenter(x, y);
    for (const platform::UiObject* hit = platform::HitTest(root_, x, y); hit; hit = hit->parent())
        if (hit == &panel) return false;
    return true;
}

void LogView::Update() {
    const int rows = static_cast<int>(PA_.PlayerLog.size());
    if (PA_.LinesLogged != lastLogged_) {
        // What is new is shown, unless a panel hides the log; then it is marked for later.
        if (covered_) unseenTo_ = PA_.LinesLogged;
        lastLogged_ = PA_.LinesLogged;
        back_ = 0;
        pending_ = 0;
    }
    const bool covered = Covered();
    if (covered && !covered_) unseenFrom_ = unseenTo_ = PA_.LinesLogged;
    covered_ = covered;

    // Until the log is full its newest line is the last one written, not the last row.
    const int newest = std::clamp(PA_.LogLength, 1, rows) - 1;
    const int last = std::max(0, newest - back_);
    const Rows fitted = Fitted();
    const int first = std::max(0, last - fitted.shown + 1);
    // A row's text is written only with a logged line, so the rows need work only when what they
    // are laid out from moves, or another hand (a window's arrangement) moved or showed one.
    const Laid laid{PA_.LinesLogged,
                    unseenFrom_,
                    unseenTo_,
                    PA_.LogLength,
                    back_,
                    PA_.PlayerLog[0]->parent()->rect.h,
                    PA_.PlayerLog[0]->rect.h,
                    NewestBackground,
                    WarningBackground,
                    UnseenBackground};
    bool asLaid = laidOut_ && laid == laid_;
    for (int i = 0; i < rows && asLaid; ++i) {
        const platform::UiObject& row = *PA_.PlayerLog[i];
        asLaid = row.activeSelf == (i >= first && i <= last) &&
                 row.rect.y == fitted.top + fitted.step * static_cast<float>(i - first);
    }
    if (asLaid) return;
    laid_ = laid;
    laidOut_ = true;
    classified_.resize(static_cast<size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        platform::UiObject& row = *PA_.PlayerLog[i];
        row.activeSelf = i >= first && i <= last;
        row.rect.y = fitted.top + fitted.step * static_cast<float>(i - first);
        // A row's text changes only when a line is logged: it is classified once per text.
        Classified& seen = classified_[static_cast<size_t>(i)];
        if (!seen.known || seen.text != row.text) seen = {row.text, IsWarning(row.text), true};
        const bool warning = seen.warning;
        row.textContrast = warning ? kWarningContrast : 0;
        const uint64_t number = PA_.LinesLogged - static_cast<uint64_t>(newest - i);
        const bool unseen = PA_.LogLength > 0 && number > unseenFrom_ && number <= unseenTo_;
        // What says more wins: unseen, then a warning, then the newest line.
        if (unseen) row.background = UnseenBackground;
        else if (warning) row.background = WarningBackground;
        else if (i == newest && PA_.LogLength > 0) row.background = NewestBackground;
        else row.background = {0, 0, 0, 0};
    }
}
