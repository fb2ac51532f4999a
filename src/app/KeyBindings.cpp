#include "app/KeyBindings.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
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
// A panel's key closes it while it is open and on top. The number keys take the ways, or in
// the card game the cards as they stand from the left; P also pauses over panels (PressPause).
const KeyBinding kTable[] = {
    {Key::One, {"Button1"}},
    {Key::Two, {"Button2"}},
    {Key::Three, {"Button3"}},
    {Key::Space, kConfirm},
    {Key::Enter, kConfirm},
    {Key::I, {"InventoryClose", "InventoryButton"}},
    {Key::C, {"CharacterClose", "CharacterButton"}},
    {Key::E, {"EvolutionClose", "EvolutionButton"}},
    {Key::S, {"ShopClose", "ShopButton"}},
    {Key::N, {"NotesClose", "NotesButton"}},
    {Key::P, {"PauseClose"}},
    {Key::F1, {"HelpClose", "HelpButton"}},
    {Key::Question, {"HelpClose", "HelpButton"}},
};
// clang-format on

const char* const kWays[] = {"Button1", "Button2", "Button3"};
const char* const kCards[] = {"CardButton0", "CardButton1", "CardButton2"};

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

// The pause opens over every panel and the guide's page, though its button lies under them,
// unless what is on top (the death panel, the settings) would still cover the pause panel.
bool PressPause(UiObject& root) {
    UiObject* button = root.Find("PauseButton");
    UiObject* panel = root.Find("PausePanel");
    if (!button || !panel || panel->activeSelf || !button->IsButton() || !button->interactable ||
        !button->ActiveInHierarchy())
        return false;
    panel->activeSelf = true;
    const bool onTop = OnTop(root, *panel);
    panel->activeSelf = false;
    return onTop && button->Press();
}

// The way shown alone, which Space and Enter take as the main button; null for none or several.
UiObject* LoneWay(UiObject& root) {
    UiObject* lone = nullptr;
    for (const char* name : kWays) {
        UiObject* way = root.Find(name);
        if (!way || !Pressable(root, *way)) continue;
        if (lone) return nullptr;
        lone = way;
    }
    return lone;
}

// The card the player sees as the n-th from the left; a card whose count ran out is not shown.
UiObject* ShownCard(UiObject& root, std::size_t n) {
    std::vector<std::pair<float, UiObject*>> shown;
    for (const char* name : kCards) {
        UiObject* card = root.Find(name);
        if (!card || !Pressable(root, *card)) continue;
        float x, y;
        card->WorldCenter(x, y);
        shown.emplace_back(x, card);
    }
    std::sort(shown.begin(), shown.end());
    return n < shown.size() ? shown[n].second : nullptr;
}

// Whether `o` holds anything a press or a drag works on: a panel does; the log, which takes
// hits only to be scrolled, does not.
bool HoldsControls(const UiObject& o) {
    if (o.IsButton() || o.isInputField || o.IsDraggable()) return true;
    for (const auto& child : o.children())
        if (child->activeSelf && HoldsControls(*child)) return true;
    return false;
}

// The first shown object in `o` that scrolls.
UiObject* Scrollable(UiObject& o) {
    if (!o.activeSelf) return nullptr;
    if (o.onScroll) return &o;
    for (auto& child : o.children())
        if (UiObject* list = Scrollable(*child)) return list;
    return nullptr;
}

bool Within(const UiObject& o, const UiObject* wanted) {
    if (&o == wanted) return true;
    for (const auto& child : o.children())
        if (Within(*child, wanted)) return true;
    return false;
}

}  // namespace

bool KeyBindings::PressShown(UiObject& root, const std::string& name) {
    UiObject* button = root.Find(name);
    return button && Pressable(root, *button) && button->Press();
}

UiObject& KeyBindings::Scope(UiObject& root) {
    UiObject* scope = &root;
    for (auto& child : root.children())
        if (child->activeSelf && child->raycastTarget && HoldsControls(*child)) scope = child.get();
    return *scope;
}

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

std::vector<UiObject*> KeyBindings::Shown(UiObject& root) const {
    std::vector<UiObject*> shown;
    Collect(root, Scope(root), shown);
    return shown;
}

void KeyBindings::Focus(UiObject& root, UiObject& o, platform::PointerInput& input) {
    focused_ = &o;
    float x, y;
    o.WorldCenter(x, y);
    // The lifted item goes along, so that the place shows what a drop there would do.
    if (lifted_) input.Move(root, x, y);
    else if (o.isInputField) input.Edit(o);
}

void KeyBindings::MoveFocus(UiObject& root, int step, platform::PointerInput& input) {
    // What can be reached now, in drawing order.
    const std::vector<UiObject*> shown = Shown(root);
    if (shown.empty()) {
        focused_ = nullptr;
        return;
    }
    const auto at = std::find(shown.begin(), shown.end(), focused_);
    const int count = static_cast<int>(shown.size());
    // With nothing focused, Tab starts at the first and Shift+Tab at the last.
    const int from = at == shown.end() ? (step > 0 ? -1 : 0) : static_cast<int>(at - shown.begin());
    Focus(root, *shown[static_cast<std::size_t>((from + step + count) % count)], input);
}

void KeyBindings::MoveFocusToward(UiObject& root, float dx, float dy, platform::PointerInput& input) {
    const std::vector<UiObject*> shown = Shown(root);
    // From the focus; a lifted item from where it was lifted; else from the middle of the
    // panel on top, so that the first press lands next to where the eye is.
    float fx = liftedX_, fy = liftedY_;
    if (std::find(shown.begin(), shown.end(), focused_) != shown.end()) focused_->WorldCenter(fx, fy);
    else if (!lifted_) Scope(root).WorldCenter(fx, fy);
    // The nearest that way, a step aside counting double, so that a row is walked before a column.
    UiObject* best = nullptr;
    float bestScore = 0;
    for (UiObject* o : shown) {
        float x, y;
        o->WorldCenter(x, y);
        const float along = (x - fx) * dx + (y - fy) * dy;
        const float aside = std::abs((x - fx) * dy - (y - fy) * dx);
        if (along < 1) continue;
        const float score = along + 2 * aside;
        if (!best || score < bestScore) {
            best = o;
            bestScore = score;
        }
    }
    if (best) Focus(root, *best, input);
    // Nothing that way of the middle: the first, as Tab gives it.
    else if (!Focused(root)) MoveFocus(root, 1, input);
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
    const bool ran = Carry(root, key, input);
    FollowFocus(root);
    return ran;
}

void KeyBindings::FollowFocus(UiObject& root) {
    UiObject* now = Focused(root);
    if (now == previewed_) return;
    // The old one may be gone with its panel or its scene.
    if (previewed_ && Within(root, previewed_) && previewed_->onHoldEnd) previewed_->onHoldEnd();
    previewed_ = now && now->onHold ? now : nullptr;
    if (previewed_) previewed_->onHold();
}

bool KeyBindings::Carry(UiObject& root, Key key, platform::PointerInput& input) {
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
    switch (key) {
        case Key::Up: MoveFocusToward(root, 0, 1, input); return focused_ != nullptr;
        case Key::Down: MoveFocusToward(root, 0, -1, input); return focused_ != nullptr;
        case Key::Left: MoveFocusToward(root, -1, 0, input); return focused_ != nullptr;
        case Key::Right: MoveFocusToward(root, 1, 0, input); return focused_ != nullptr;
        default: break;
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
        // Beside a panel that does not scroll, the log still does where it can be seen.
        UiObject* list = Scrollable(Scope(root));
        if (!list) list = Scrollable(root);
        if (!list || !OnTop(root, *list)) return false;
        list->onScroll((key == Key::PageUp ? -1.0f : 1.0f) * kPageLines * platform::PointerInput::kWheelStep);
        return true;
    }
    for (const KeyBinding& binding : kTable) {
        if (binding.key != key) continue;
        for (const std::string& name : binding.names)
            if (PressShown(root, name)) return true;
    }
    switch (key) {
        case Key::One:
        case Key::Two:
        case Key::Three: {
            UiObject* card = ShownCard(root, static_cast<std::size_t>(key) - static_cast<std::size_t>(Key::One));
            return card && card->Press();
        }
        case Key::Space:
        case Key::Enter: {
            UiObject* way = LoneWay(root);
            return way && way->Press();
        }
        case Key::P: return PressPause(root);
        default: return false;
    }
}

void KeyBindings::Escape(UiObject& root, platform::PointerInput& input) {
    if (!Cancel(root, input) && !input.Escape(root)) PressPause(root);
    FollowFocus(root);
}
