#include "tools/drevan-sim/Driver.h"

#include "platform/Engine.h"

platform::UiObject& Driver::Root() { return engine_.scenes.Current()->root; }

void Driver::Press(platform::UiObject& object) {
    float x, y;
    object.WorldCenter(x, y);
    pointer_.Down(Root(), x, y);
    pointer_.Up(Root(), x, y);
}

void Driver::Drag(platform::UiObject& item, platform::UiObject& target) {
    float x, y, tx, ty;
    item.WorldCenter(x, y);
    target.WorldCenter(tx, ty);
    pointer_.Down(Root(), x, y);
    // Past the drag threshold first, then on to the target.
    pointer_.Move(Root(), x + 2 * platform::PointerInput::kDragThreshold, y);
    pointer_.Move(Root(), tx, ty);
    pointer_.Up(Root(), tx, ty);
}

platform::UiObject* Driver::Shown(const char* name) {
    platform::Scene* scene = engine_.scenes.Current();
    platform::UiObject* o = scene ? scene->Find(name) : nullptr;
    return o && o->ActiveInHierarchy() ? o : nullptr;
}
