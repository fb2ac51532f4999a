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

// Whether a pointer could press `button` now: shown, accepting presses, and the topmost
// object at its centre is the button or lies within it.
bool Pressable(UiObject& root, UiObject& button) {
    if (!button.IsButton() || !button.interactable || !button.ActiveInHierarchy()) return false;
    float x, y;
    button.WorldCenter(x, y);
    for (UiObject* o = platform::HitTest(root, x, y); o; o = o->parent())
        if (o == &button) return true;
    return false;
}

void CollectPressable(UiObject& root, UiObject& o, std::vector<UiObject*>& found) {
    if (!o.activeSelf) return;
    if (o.IsButton() && Pressable(root, o)) found.push_back(&o);
    for (auto& child : o.children()) CollectPressable(root, *child, found);
}

// The buttons a pointer could press now, in drawing order.
std::vector<UiObject*> PressableButtons(UiObject& root) {
    std::vector<UiObject*> found;
    CollectPressable(root, root, found);
    return found;
}

bool Within(const UiObject& o, const UiObject* wanted) {
    if (&o == wanted) return true;
    for (const auto& child : o.children())
        if (Within(*child, wanted)) return true;
    return false;
}

}  // namespace

UiObject* KeyBindings::Focused(UiObject& root) {
    // Looked for by address first: the focused button may be gone from the tree.
    if (focused_ && !(Within(root, focused_) && Pressable(root, *focused_))) focused_ = nullptr;
    return focused_;
}

void KeyBindings::MoveFocus(UiObject& root, int step) {
    const std::vector<UiObject*> shown = PressableButtons(root);
    if (shown.empty()) {
        focused_ = nullptr;
        return;
    }
    const auto at = std::find(shown.begin(), shown.end(), focused_);
    const int count = static_cast<int>(shown.size());
    // With nothing focused, Tab starts at the first button and Shift+Tab at the last.
    const int from = at == shown.end() ? (step > 0 ? -1 : 0) : static_cast<int>(at - shown.begin());
    focused_ = shown[static_cast<std::size_t>((from + step + count) % count)];
}

bool KeyBindings::Press(UiObject& root, Key key, const platform::PointerInput& input) {
    if (input.Focused()) return false;
    if (key == Key::Tab || key == Key::BackTab) {
        MoveFocus(root, key == Key::Tab ? 1 : -1);
        return focused_ != nullptr;
    }
    if (key == Key::Enter)
        if (UiObject* focused = Focused(root)) return focused->Press();
    for (const KeyBinding& binding : kTable) {
        if (binding.key != key) continue;
        for (const std::string& name : binding.names) {
            UiObject* button = root.Find(name);
            if (button && Pressable(root, *button)) return button->Press();
        }
    }
    return false;
}
