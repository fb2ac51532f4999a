#pragma once
// The keyboard's way through the game: each key presses the buttons a pointer would, by
// their names in a table, and Tab or the arrows walk a visible focus through the buttons
// that can be pressed now, inside the panel on top. Knows nothing of the window's own key
// codes; the front end translates them.
#include <string>
#include <vector>

#include "platform/UiObject.h"

namespace platform {
class PointerInput;
}

// Recordings keep a key by its number here: new keys go at the end.
enum class Key {
    One,
    Two,
    Three,
    Space,
    Enter,
    I,
    C,
    E,
    S,
    N,
    P,
    F1,
    Question,
    Tab,
    BackTab,
    PageUp,
    PageDown,
    Up,
    Down,
    Left,
    Right
};

class KeyBindings {
public:
    // Carries out a key: Tab and Shift+Tab move the focus in drawing order, the arrows to the
    // nearest object that way, Enter presses the focused button (or, with none, the key's
    // own), every other key presses its own. Enter on a focused
    // field edits it; on a focused item it lifts the item, which Tab then carries from one
    // place it could be dropped on to the next, and Enter drops there. While `input` edits
    // a field, its keys are typed there and only Tab leaves it. Page Up and Page Down scroll
    // what scrolls in the panel on top, else the log while nothing covers it. False when
    // nothing ran.
    // A focused object that tells more while held (an evolution node) tells it while it
    // has the focus, and stops when the focus leaves it.
    bool Press(platform::UiObject& root, Key key, platform::PointerInput& input);
    // Puts a lifted item back where it was; false when none is lifted.
    bool Cancel(platform::UiObject& root, platform::PointerInput& input);
    // Escape: puts a lifted item back, ends an edit, closes the panel on top, or else pauses.
    void Escape(platform::UiObject& root, platform::PointerInput& input);
    // The focused button, field, item or drop place while it can still be reached; null otherwise.
    platform::UiObject* Focused(platform::UiObject& root);
    // Presses the named button when a pointer could: shown, accepting presses and on top.
    static bool PressShown(platform::UiObject& root, const std::string& name);
    // The panel on top, which holds the focus: the last shown object below the root that
    // takes hits and holds buttons, fields or items; the root itself when no panel is open.
    static platform::UiObject& Scope(platform::UiObject& root);
    // Must be called when the tree is replaced (a scene change).
    void Reset() { focused_ = lifted_ = previewed_ = nullptr; }

private:
    // Whether the focus may rest on `o` now.
    bool Reachable(platform::UiObject& root, platform::UiObject& o) const;
    void Collect(platform::UiObject& root, platform::UiObject& o, std::vector<platform::UiObject*>& found) const;
    std::vector<platform::UiObject*> Shown(platform::UiObject& root) const;
    void MoveFocus(platform::UiObject& root, int step, platform::PointerInput& input);
    void MoveFocusToward(platform::UiObject& root, float dx, float dy, platform::PointerInput& input);
    void Focus(platform::UiObject& root, platform::UiObject& o, platform::PointerInput& input);
    bool Carry(platform::UiObject& root, Key key, platform::PointerInput& input);
    void FollowFocus(platform::UiObject& root);
    platform::UiObject* focused_ = nullptr;
    // The focused object told to show what a hold shows.
    platform::UiObject* previewed_ = nullptr;
    // The item the keys carry: the pointer's own drag, moved from place to place.
    platform::UiObject* lifted_ = nullptr;
    float liftedX_ = 0, liftedY_ = 0;
};
