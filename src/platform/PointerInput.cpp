#include "platform/PointerInput.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
bool TakesHits(const UiObject& o) {
    return o.raycastTarget || o.IsButton() || o.IsDraggable() || o.onDrop || o.isInputField;
}

bool Contains(const UiObject& o, float x, float y) {
    float cx, cy;
    o.WorldCenter(cx, cy);
    return std::fabs(x - cx) <= o.rect.w / 2 && std::fabs(y - cy) <= o.rect.h / 2;
}

template <class Pred>
UiObject* NearestUp(UiObject* o, Pred pred) {
    for (; o; o = o->parent())
        if (pred(*o)) return o;
    return nullptr;
}

bool IsWithin(const UiObject* o, const UiObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

bool Pressable(const UiObject& o) { return o.IsButton() || o.isInputField || o.IsDraggable(); }

// The nearest pressable object whose box grown to `least` holds (x, y); `best` its distance.
void NearestGrown(UiObject& o, float x, float y, float least, UiObject*& found, float& best) {
    if (!o.activeSelf) return;
    if (Pressable(o) && o.interactable) {
        float cx, cy;
        o.WorldCenter(cx, cy);
        const float dx = std::fabs(x - cx), dy = std::fabs(y - cy);
        if (dx <= std::max(o.rect.w, least) / 2 && dy <= std::max(o.rect.h, least) / 2 && std::hypot(dx, dy) < best) {
            best = std::hypot(dx, dy);
            found = &o;
        }
    }
    for (auto& c : o.children()) NearestGrown(*c, x, y, least, found, best);
}

void CollectCloseButton(UiObject& o, UiObject*& found) {
    if (!o.activeSelf) return;
    const std::string& n = o.name;
    if (o.IsButton() && o.interactable && n.size() >= 5 && n.compare(n.size() - 5, 5, "Close") == 0)
        found = &o;  // later in drawing order wins
    for (auto& c : o.children()) CollectCloseButton(*c, found);
}
}  // namespace

UiObject* HitTest(UiObject& o, float x, float y, const UiObject* skip) {
    if (!o.activeSelf || &o == skip) return nullptr;
    const auto& kids = o.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (UiObject* hit = HitTest(**it, x, y, skip)) return hit;
    if (TakesHits(o) && Contains(o, x, y)) return &o;
    return nullptr;
}

UiObject* DropTarget(UiObject& root, float x, float y, const UiObject& dragged) {
    UiObject* target =
        NearestUp(HitTest(root, x, y, &dragged), [](const UiObject& o) { return static_cast<bool>(o.onDrop); });
    return target && target->ActiveInHierarchy() ? target : nullptr;
}

void PointerInput::Reset() {
    pressed_ = dragItem_ = focused_ = holdItem_ = scrollItem_ = nullptr;
    dragging_ = held_ = scrolling_ = down_ = false;
}

UiObject* PointerInput::Hit(UiObject& root, float x, float y) const {
    UiObject* hit = HitTest(root, x, y);
    if (minHitSize <= 0 || NearestUp(hit, Pressable)) return hit;
    UiObject* near = nullptr;
    float best = minHitSize;
    NearestGrown(root, x, y, minHitSize, near, best);
    if (!near) return hit;
    // Only what a press on its own middle would reach: nothing covers it.
    float cx, cy;
    near->WorldCenter(cx, cy);
    return IsWithin(HitTest(root, cx, cy), near) ? near : hit;
}

void PointerInput::Down(UiObject& root, float x, float y) {
    EndHold();
    down_ = true;
    UiObject* hit = Hit(root, x, y);
    if (focused_ && hit != focused_) EndEdit();
    pressed_ = NearestUp(hit, [](const UiObject& o) { return o.IsButton() || o.isInputField; });
    dragItem_ = NearestUp(hit, [](const UiObject& o) { return o.IsDraggable(); });
    dragging_ = false;
    scrollItem_ = dragItem_ ? nullptr : NearestUp(hit, [](const UiObject& o) { return static_cast<bool>(o.onScroll); });
    scrolling_ = false;
    holdItem_ = NearestUp(hit, [](const UiObject& o) { return static_cast<bool>(o.onHold); });
    heldFor_ = 0;
    held_ = false;
    downX_ = lastX_ = x;
    downY_ = lastY_ = y;
}

void PointerInput::Move(UiObject& root, float x, float y) {
    if (!down_) {
        UiObject* under = NearestUp(HitTest(root, x, y), [](const UiObject& o) { return static_cast<bool>(o.onHold); });
        if (under == holdItem_) return;
        EndHold();
        holdItem_ = under;
        heldFor_ = 0;
        return;
    }
    if (!dragItem_ && scrollItem_) {
        if (!scrolling_) {
            if (std::hypot(x - downX_, y - downY_) < kDragThreshold) return;
            scrolling_ = true;
            pressed_ = nullptr;
            EndHold();
        }
        if (scrollItem_->ActiveInHierarchy()) scrollItem_->onScroll(y - lastY_);
        lastX_ = x;
        lastY_ = y;
        return;
    }
    if (!dragItem_) return;
    if (!dragging_) {
        if (std::hypot(x - downX_, y - downY_) < kDragThreshold) return;
        if (!dragItem_->ActiveInHierarchy()) {
            dragItem_ = nullptr;
            return;
        }
        dragging_ = true;
        pressed_ = nullptr;
        EndHold();
        dragItem_->onBeginDrag();
    }
    if (dragItem_->onDrag) dragItem_->onDrag(x - lastX_, y - lastY_);
    if (dragItem_->onDragOver) dragItem_->onDragOver(DropTarget(root, x, y, *dragItem_));
    lastX_ = x;
    lastY_ = y;
}

void PointerInput::Up(UiObject& root, float x, float y) {
    EndHold();
    down_ = false;
    if (dragging_ && dragItem_) {
        UiObject* item = dragItem_;
        dragItem_ = nullptr;
        dragging_ = false;
        if (UiObject* target = DropTarget(root, x, y, *item)) target->onDrop(*item);
        if (item->onEndDrag) item->onEndDrag();
        return;
    }
    dragItem_ = nullptr;
    const bool scrolled = scrolling_;
    scrollItem_ = nullptr;
    scrolling_ = false;
    if (scrolled) return;
    UiObject* pressed = pressed_;
    pressed_ = nullptr;
    if (!pressed || !IsWithin(Hit(root, x, y), pressed)) return;
    if (pressed->isInputField) {
        if (pressed->ActiveInHierarchy() && pressed->interactable) focused_ = pressed;
        return;
    }
    pressed->Press();
}

void PointerInput::Cancel() {
    EndHold();
    down_ = false;
    UiObject* item = dragging_ ? dragItem_ : nullptr;
    pressed_ = dragItem_ = nullptr;
    dragging_ = false;
    if (item && item->onEndDrag) item->onEndDrag();
}

void PointerInput::Wheel(UiObject& root, float x, float y, float notches) {
    UiObject* list = NearestUp(HitTest(root, x, y), [](const UiObject& o) { return static_cast<bool>(o.onScroll); });
    if (list && list->ActiveInHierarchy()) list->onScroll(-notches * kWheelStep);
}

void PointerInput::Advance(float seconds) {
    if (!holdItem_ || held_) return;
    heldFor_ += seconds;
    if (heldFor_ < kHoldSeconds) return;
    // An object hidden while pressed is not held.
    if (!holdItem_->ActiveInHierarchy()) {
        holdItem_ = nullptr;
        return;
    }
    held_ = true;
    // A press held to read what a button does is no press of it.
    pressed_ = nullptr;
    holdItem_->onHold();
}

float PointerInput::SecondsToHold() const { return holdItem_ && !held_ ? kHoldSeconds - heldFor_ : -1; }

void PointerInput::EndHold() {
    UiObject* item = holdItem_;
    const bool held = held_;
    holdItem_ = nullptr;
    held_ = false;
    if (held && item->onHoldEnd) item->onHoldEnd();
}

void PointerInput::Text(const std::string& utf8) {
    if (focused_) focused_->AppendInput(utf8);
}

void PointerInput::Backspace() {
    if (focused_) focused_->BackspaceInput();
}

void PointerInput::Enter() { EndEdit(); }

void PointerInput::Edit(UiObject& field) {
    if (focused_ != &field) EndEdit();
    if (field.isInputField && field.ActiveInHierarchy() && field.interactable) focused_ = &field;
}

void PointerInput::EndEdit() {
    UiObject* field = focused_;
    focused_ = nullptr;
    if (field && field->onEndEdit) field->onEndEdit(field->text);
}

UiObject* TopmostClose(UiObject& root) {
    UiObject* close = nullptr;
    CollectCloseButton(root, close);
    return close;
}

bool PointerInput::Escape(UiObject& root) {
    if (focused_) {
        EndEdit();
        return true;
    }
    UiObject* close = TopmostClose(root);
    if (!close) return false;
    // A panel covered by one without a cross (the guide's page) stays open under it.
    float x, y;
    close->WorldCenter(x, y);
    return IsWithin(HitTest(root, x, y), close) && close->Press();
}

}  // namespace platform
