#include "Driver.h"

#include "platform/Engine.h"

namespace {

bool Within(const platform::UiObject* o, const platform::UiObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

}  // namespace

platform::UiObject& Driver::Root() { return engine.scenes.Current()->root; }

bool Driver::Press(platform::UiObject& object) {
    float x, y;
    object.WorldCenter(x, y);
    const bool reached = Within(platform::HitTest(Root(), x, y), &object);
    pointer.Down(Root(), x, y);
    pointer.Up(Root(), x, y);
    return reached;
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
