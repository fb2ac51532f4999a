#include "shell/KeyBindings.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/PointerInput.h"

namespace {

using platform::UiObject;

struct KeyBinding {
    Key key;
    // Tried in order: the first one a pointer could press now is pressed.
    std::vector<std::string> names;
};

// The one main button of whatever shows: the guide's page, the death panel, the card game,
// the way back after a fight, the fight, the menu's message (over Play) and Play.
const std::vector<std::string> kConfirm = {"TutorialNext", "DeathButton", "CardConfirm", "Resume",
                                           "FightButton",  "Msg",         "PlayButton"};

// Lines a page key scrolls the log: all but one of those shown, so one stays in sight.
constexpr float kPageLines = 6;

// clang-format off
// The card game covers the ways, so the same keys pick its cards. A panel's key closes it
// while it is open and on top.
const KeyBinding kTable[] = {
    {Key::One, {"Button1", "CardButton0"}},
    {Key::Two, {"Button2", "CardButton1"}},
    {Key::Three, {"Button3", "CardButton2"}},
    {Key::Space, kConfirm},
    {Key::Enter, kConfirm},
    {Key::I, {"InventoryClose", "InventoryButton"}},
    {Key::C, {"CharacterClose", "CharacterButton"}},
    {Key::E, {"EvolutionClose", "EvolutionButton"}},
    {Key::S, {"ShopClose", "ShopButton"}},
    {Key::N, {"NotesClose", "NotesButton"}},
    {Key::P, {"PauseClose", "PauseButton"}},
    {Key::F1, {"HelpClose", "HelpButton"}},
    {Key::Question, {"HelpClose", "HelpButton"}},
};
// clang-format on

// Whether the topmost object that takes hits at the centre of `o` is `o` or lies within it.
bool OnTop(UiObject& root, UiObject& o) {
    float x, y;
    o.WorldCenter(x, y);
    for (UiObject* hit = platform::HitTest(root, x, y); hit; hit = hit->parent())
        if (hit == &o) return true;
    return false;
}

// Whether a pointer could press `button` now: shown, accepting presses, and on top.
bool Pressable(UiObject& root, UiObject& button) {
    return button.IsButton() && button.interactable && button.ActiveInHierarchy() && OnTop(root, button);
}

bool Within(const UiObject& o, const UiObject* wanted) {
    if (&o == wanted) return true;
    for (const auto& child : o.children())
        if (Within(*child, wanted)) return true;
    return false;
}

}  // namespace

bool KeyBindings::Reachable(UiObject& root, UiObject& o) const {
    if (!o.ActiveInHierarchy()) return false;
    if (lifted_) {
        // A place the lifted item would land on if it were let go at its centre.
        if (!o.onDrop) return false;
        float x, y;
        o.WorldCenter(x, y);
        return platform::DropTarget(root, x, y, *lifted_) == &o;
    }
    if (o.isInputField || o.IsDraggable()) return o.interactable && OnTop(root, o);
    return Pressable(root, o);
}

void KeyBindings::Collect(UiObject& root, UiObject& o, std::vector<UiObject*>& found) const {
    if (!o.activeSelf) return;
    const bool candidate = lifted_ ? static_cast<bool>(o.onDrop) : o.IsButton() || o.isInputField || o.IsDraggable();
    if (candidate && Reachable(root, o)) found.push_back(&o);
    for (auto& child : o.children()) Collect(root, *child, found);
}

UiObject* KeyBindings::Focused(UiObject& root) {
    // Looked for by address first: the focused object may be gone from the tree.
    if (focused_ && !(Within(root, focused_) && Reachable(root, *focused_))) focused_ = nullptr;
    return focused_;
}

void KeyBindings::MoveFocus(UiObject& root, int step, platform::PointerInput& input) {
    // What can be reached now, in drawing order.
    std::vector<UiObject*> shown;
    Collect(root, root, shown);
    if (shown.empty()) {
        focused_ = nullptr;
        return;
    }
    const auto at = std::find(shown.begin(), shown.end(), focused_);
    const int count = static_cast<int>(shown.size());
    // With nothing focused, Tab starts at the first and Shift+Tab at the last.
    const int from = at == shown.end() ? (step > 0 ? -1 : 0) : static_cast<int>(at - shown.begin());
    focused_ = shown[static_cast<std::size_t>((from + step + count) % count)];
    float x, y;
    focused_->WorldCenter(x, y);
    // The lifted item goes along, so that the place shows what a drop there would do.
    if (lifted_) input.Move(root, x, y);
    else if (focused_->isInputField) input.Edit(*focused_);
}

bool KeyBindings::Cancel(UiObject& root, platform::PointerInput& input) {
    if (!lifted_) return false;
    lifted_ = nullptr;
    focused_ = nullptr;
    if (!input.Dragging()) return true;
    input.Move(root, liftedX_, liftedY_);
    input.Up(root, liftedX_, liftedY_);
    return true;
}

bool KeyBindings::Press(UiObject& root, Key key, platform::PointerInput& input) {
    const bool tab = key == Key::Tab || key == Key::BackTab;
    if (UiObject* field = input.Focused()) {
        if (!tab) return false;
        input.Enter();
        focused_ = field;
        lifted_ = nullptr;
    }
    // A drag the pointer took over, or ended, is no longer the keys'.
    if (lifted_ && !input.Dragging()) lifted_ = nullptr;
    if (tab) {
        MoveFocus(root, key == Key::Tab ? 1 : -1, input);
        return focused_ != nullptr;
    }
    UiObject* focused = key == Key::Enter ? Focused(root) : nullptr;
    if (lifted_) {
        // Only Enter, on a place, lets the item go; Escape puts it back.
        if (!focused) return false;
        float x, y;
        focused->WorldCenter(x, y);
        lifted_ = nullptr;
        focused_ = nullptr;
        input.Up(root, x, y);
        return true;
    }
    if (focused && focused->isInputField) {
        input.Edit(*focused);
        return true;
    }
    if (focused && focused->IsDraggable()) {
        // Lifted as a pointer would, past the distance that makes a press a drag.
        focused->WorldCenter(liftedX_, liftedY_);
        input.Down(root, liftedX_, liftedY_);
        input.Move(root, liftedX_ + 2 * platform::PointerInput::kDragThreshold, liftedY_);
        if (!input.Dragging()) return false;
        lifted_ = focused;
        focused_ = nullptr;
        return true;
    }
    if (focused) return focused->Press();
    if (key == Key::PageUp || key == Key::PageDown) {
        UiObject* log = root.Find("PlayerLog");
        if (!log || !log->onScroll || !log->ActiveInHierarchy() || !OnTop(root, *log)) return false;
        log->onScroll((key == Key::PageUp ? -1.0f : 1.0f) * kPageLines * platform::PointerInput::kWheelStep);
        return true;
    }
    for (const KeyBinding& binding : kTable) {
        if (binding.key != key) continue;
        for (const std::string& name : binding.names) {
            UiObject* button = root.Find(name);
            if (button && Pressable(root, *button)) return button->Press();
        }
    }
    return false;
}
