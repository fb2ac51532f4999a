#include "shell/LogView.h"

#include <algorithm>

#include "run/PlayerActions.h"

LogView::LogView(PlayerActions& PA) : PA_(PA) {}

void LogView::Start() {
    top_ = PA_.PlayerLog[0]->rect.y;
    step_ = PA_.PlayerLog[1]->rect.y - top_;
}

void LogView::Update() {
    const int rows = static_cast<int>(PA_.PlayerLog.size());
    // Until the log is full its newest line is the last one written, not the last row.
    const int newest = std::clamp(PA_.LogLength, 1, rows) - 1;
    const int first = std::max(0, newest - kShown + 1);
    for (int i = 0; i < rows; ++i) {
        platform::UiObject& row = *PA_.PlayerLog[i];
        row.activeSelf = i >= first && i <= newest;
        row.rect.y = top_ + step_ * static_cast<float>(i - first);
        row.background = i == newest && PA_.LogLength > 0 ? NewestBackground : platform::Color{0, 0, 0, 0};
    }
}
