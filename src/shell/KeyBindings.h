#pragma once
// The keyboard's way through the game: each key presses the buttons a pointer would, by
// their names in a table, and Tab walks a visible focus through the buttons that can be
// pressed now. Knows nothing of the window's own key codes; the front end translates them.
#include "platform/UiObject.h"

namespace platform {
class PointerInput;
}

enum class Key { One, Two, Three, Space, Enter, I, C, E, S, N, P, F1, Question, Tab, BackTab };

class KeyBindings {
public:
    // Carries out a key: Tab and Shift+Tab move the focus, Enter presses the focused button
    // (or, with none, the key's own), every other key presses its own. A key pressed while
    // `input` edits a field is typed there, so it does nothing here. False when nothing ran.
    bool Press(platform::UiObject& root, Key key, const platform::PointerInput& input);
    // The focused button while it can still be pressed; null otherwise.
    platform::UiObject* Focused(platform::UiObject& root);
    // Must be called when the tree is replaced (a scene change).
    void Reset() { focused_ = nullptr; }

private:
    void MoveFocus(platform::UiObject& root, int step);
    platform::UiObject* focused_ = nullptr;
};
