#include "app/Gamepad.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "platform/UiObject.h"

namespace {

using platform::UiObject;

// The panels the shoulders step through, in the order of their buttons on the screen: each
// "<name>Panel" opens by "<name>Button" and closes by "<name>Close".
const std::string kPanels[] = {"Inventory", "Character", "Evolution", "Shop", "Notes", "Info"};
constexpr int kPanelCount = static_cast<int>(std::size(kPanels));

// The panel of kPanels on top of the screen, or -1.
int OpenPanel(UiObject& root) {
    const UiObject& top = KeyBindings::Scope(root);
    for (int i = 0; i < kPanelCount; ++i)
        if (top.name == kPanels[i] + "Panel") return i;
    return -1;
}

// Closes the panel on top and opens the next one that way that can be opened now; with none
// open, the first or the last. Only buttons a pointer could press are pressed, so nothing
// opens under the guide's page or the pause.
bool StepPanels(UiObject& root, int step) {
    const int open = OpenPanel(root);
    if (open >= 0 && !KeyBindings::PressShown(root, kPanels[open] + "Close")) return false;
    const int from = open >= 0 ? open : (step > 0 ? -1 : kPanelCount);
    for (int i = 1; i <= kPanelCount; ++i) {
        const int next = ((from + step * i) % kPanelCount + kPanelCount) % kPanelCount;
        if (KeyBindings::PressShown(root, kPanels[next] + "Button")) return true;
    }
    return open >= 0;
}

bool IsDirection(PadButton b) {
    return b == PadButton::Up || b == PadButton::Down || b == PadButton::Left || b == PadButton::Right;
}

Key DirectionKey(PadButton b) {
    switch (b) {
        case PadButton::Up: return Key::Up;
        case PadButton::Down: return Key::Down;
        case PadButton::Left: return Key::Left;
        default: return Key::Right;
    }
}

}  // namespace

bool Gamepad::Press(UiObject& root, PadButton button, KeyBindings& keys, platform::PointerInput& input) {
    // While a field is edited its letters come from the keyboard; B ends the edit.
    switch (button) {
        case PadButton::A: return keys.Press(root, Key::Enter, input);
        case PadButton::B: keys.Escape(root, input); return true;
        case PadButton::X: return keys.Press(root, Key::Space, input);
        case PadButton::Back: return keys.Press(root, Key::F1, input);
        case PadButton::Start: return keys.Press(root, Key::P, input);
        case PadButton::LeftShoulder: return StepPanels(root, -1);
        case PadButton::RightShoulder: return StepPanels(root, 1);
        case PadButton::Y: return keys.Press(root, Key::Tab, input);
        default: return keys.Press(root, DirectionKey(button), input);
    }
}

void Gamepad::Hold(PadButton direction) {
    presses_.push_back(direction);
    held_ = true;
    heldDirection_ = direction;
    toRepeat_ = kRepeatAfter;
}

void Gamepad::Release(PadButton direction) {
    if (held_ && heldDirection_ == direction) held_ = false;
}

void Gamepad::Button(PadButton button, bool down) {
    if (!IsDirection(button)) {
        if (down) presses_.push_back(button);
    } else if (down) {
        Hold(button);
    } else {
        Release(button);
    }
}

void Gamepad::Stick(float x, float y) {
    const float lean = std::max(std::abs(x), std::abs(y));
    if (stickLeans_ && lean < kCentre) {
        stickLeans_ = false;
        Release(stickDirection_);
        return;
    }
    if (lean < kLean) return;
    const PadButton direction = std::abs(x) >= std::abs(y) ? (x > 0 ? PadButton::Right : PadButton::Left)
                                                           : (y > 0 ? PadButton::Up : PadButton::Down);
    if (stickLeans_ && direction == stickDirection_) return;
    if (stickLeans_) Release(stickDirection_);
    stickLeans_ = true;
    stickDirection_ = direction;
    Hold(direction);
}

void Gamepad::Advance(float seconds) {
    if (!held_) return;
    toRepeat_ -= seconds;
    while (toRepeat_ <= 0) {
        presses_.push_back(heldDirection_);
        toRepeat_ += kRepeatEvery;
    }
}

std::vector<PadButton> Gamepad::TakePresses() {
    std::vector<PadButton> taken;
    taken.swap(presses_);
    return taken;
}

float Gamepad::SecondsToRepeat() const { return held_ ? std::max(0.0f, toRepeat_) : -1; }
