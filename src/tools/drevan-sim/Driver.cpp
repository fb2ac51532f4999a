#include "Driver.h"

#include "platform/Engine.h"

platform::UiObject& Driver::Root() { return engine.scenes.Current()->root; }

void Driver::Press(platform::UiObject& object) {
    float x, y;
    object.WorldCenter(x, y);
    pointer.Down(Root(), x, y);
    pointer.Up(Root(), x, y);
}

void Driver::Drag(platform::UiObject& item, platform::UiObject& target) {
    float x, y, tx, ty;
    item.WorldCenter(x, y);
    target.WorldCenter(tx, ty);
    pointer.Down(Root(), x, y);
    // Past the drag threshold first, then on to the target.
    pointer.Move(Root(), x + 2 * platform::PointerInput::kDragThreshold, y);
    pointer.Move(Root(), tx, ty);
    pointer.Up(Root(), tx, ty);
}

platform::UiObject* Driver::Shown(const char* name) {
    platform::Scene* scene = engine.scenes.Current();
    platform::UiObject* o = scene ? scene->Find(name) : nullptr;
    return o && o->ActiveInHierarchy() ? o : nullptr;
}
