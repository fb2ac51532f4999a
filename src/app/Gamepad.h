#pragma once
// A game controller's way through the game: each of its buttons does what a key does (A is
// Enter, B is Escape, X is Space, Y is Tab, Back is F1, Start is P, the pad and the stick are
// the arrows), and the shoulders step through the panels. The stick and a held direction are turned into presses
// here, so that the front end only hands over what the controller reports.
#include <vector>

#include "app/KeyBindings.h"

namespace platform {
class PointerInput;
class UiObject;
}  // namespace platform

// Recordings keep a button as its number here: new buttons go at the end.
enum class PadButton { A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, Up, Down, Left, Right };

class Gamepad {
public:
    // Carries out a button through the keys; false when nothing ran.
    static bool Press(platform::UiObject& root, PadButton button, KeyBindings& keys, platform::PointerInput& input);

    // A button went down or up: it is pressed once; a direction again while it is held.
    void Button(PadButton button, bool down);
    // The stick's place, each axis -1..1, y up: pushed past the middle it is the direction
    // that it leans most, pressed once and again while it leans so.
    void Stick(float x, float y);
    // Time passes for a held direction.
    void Advance(float seconds);
    // The presses that came since the last call, in order.
    std::vector<PadButton> TakePresses();
    // Seconds until a held direction is pressed again; negative when none is held.
    float SecondsToRepeat() const;

    static constexpr float kRepeatAfter = 0.4f, kRepeatEvery = 0.12f;
    // The stick leans once past kLean and is back in the middle below kCentre.
    static constexpr float kLean = 0.5f, kCentre = 0.3f;

private:
    void Hold(PadButton direction);
    void Release(PadButton direction);
    std::vector<PadButton> presses_;
    bool held_ = false;
    PadButton heldDirection_ = PadButton::Up;
    float toRepeat_ = 0;
    bool stickLeans_ = false;
    PadButton stickDirection_ = PadButton::Up;
};
