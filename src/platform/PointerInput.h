#pragma once
// Turns pointer and key events, in canvas coordinates (origin at the centre, y up), into
// presses, drags and text input on the interface tree. Hits are tested against what is
// drawn: the last-drawn shown object under the pointer that takes hits wins.
#include <string>

#include "platform/UiObject.h"

namespace platform {

// The topmost object under (x, y) that takes pointer hits; `skip` and its children are
// passed over (the object being dragged).
UiObject* HitTest(UiObject& root, float x, float y, const UiObject* skip = nullptr);

// The shown drop target under (x, y) that would receive `dragged` if it were let go there.
UiObject* DropTarget(UiObject& root, float x, float y, const UiObject& dragged);
// The topmost shown button named "...Close", which Escape presses; null when none is shown.
UiObject* TopmostClose(UiObject& root);

class PointerInput {
public:
    // Distance in canvas units the pointer must move before a press becomes a drag.
    static constexpr float kDragThreshold = 12;
    // Seconds a press must stay on an object that takes holds before it is held.
    static constexpr float kHoldSeconds = 0.5f;
    // Canvas units a wheel's notch scrolls: a log line.
    static constexpr float kWheelStep = 90;

    // A finger's least target, in canvas units (the phone's 48 CSS pixels; 0 for a mouse):
    // a press that finds nothing to press or drag under it goes to the nearest uncovered
    // button, field or item whose box, grown to this size, holds the point.
    float minHitSize = 0;

    void Down(UiObject& root, float x, float y);
    // With no press down, a mouse resting on what takes holds holds it, as a press held
    // there would, until it moves off.
    void Move(UiObject& root, float x, float y);
    void Up(UiObject& root, float x, float y);
    // The system took the pointer away (a call, a system gesture): a dragged item goes back
    // where it was, as after a drop on nothing, and a press ends without pressing.
    void Cancel();
    // The wheel over (x, y), in notches, positive away from the player: the list under the
    // pointer shows what lies above.
    void Wheel(UiObject& root, float x, float y, float notches);

    void Text(const std::string& utf8);
    void Backspace();
    void Enter();
    // Ends an edit, or presses the last shown button named "...Close" when nothing covers it.
    // Gives whether it did either.
    bool Escape(UiObject& root);

    // Frame time passes for a press waiting to be held; the hold begins once it is long enough,
    // and a button held so is not pressed when let go.
    void Advance(float seconds);
    // Seconds until the waiting press is held; negative when none waits.
    float SecondsToHold() const;

    UiObject* Focused() const { return focused_; }
    // Starts editing `field` as a tap on it would, when it is shown and accepts input.
    void Edit(UiObject& field);
    bool Dragging() const { return dragging_ && dragItem_; }
    // Must be called when the tree is replaced (a scene change).
    void Reset();

private:
    // What a press at (x, y) lands on, with the finger's least target.
    UiObject* Hit(UiObject& root, float x, float y) const;
    void EndEdit();
    void EndHold();
    UiObject* pressed_ = nullptr;
    UiObject* dragItem_ = nullptr;
    // A list under the press that a drag scrolls, and whether it scrolls now.
    UiObject* scrollItem_ = nullptr;
    bool scrolling_ = false;
    UiObject* focused_ = nullptr;
    bool dragging_ = false;
    // The pressed object that takes holds, how long it has been pressed, and whether it is held.
    UiObject* holdItem_ = nullptr;
    // Whether a press is down, so that a move is a drag and not a mouse passing over.
    bool down_ = false;
    float heldFor_ = 0;
    bool held_ = false;
    float downX_ = 0, downY_ = 0, lastX_ = 0, lastY_ = 0;
};

}  // namespace platform
