#include "app/ButtonRow.h"

#include <utility>

ButtonRow::ButtonRow(std::vector<platform::UiObject*> buttons) : buttons_(std::move(buttons)) {
    if (buttons_.size() < 2) return;
    const float first = buttons_.front()->rect.x, last = buttons_.back()->rect.x;
    middle_ = (first + last) / 2;
    step_ = (last - first) / static_cast<float>(buttons_.size() - 1);
}

void ButtonRow::Update() {
    int shown = 0;
    for (const platform::UiObject* b : buttons_) shown += b->activeSelf ? 1 : 0;
    float x = middle_ - step_ * static_cast<float>(shown - 1) / 2;
    for (platform::UiObject* b : buttons_) {
        if (!b->activeSelf) continue;
        b->rect.x = x;
        x += step_;
    }
}
