#include "game/SceneContext.h"

#include <stdexcept>

platform::UiObject& SceneContext::Object(const std::string& name) const {
    platform::UiObject* o = scene.root.Find(name);
    if (!o) throw std::logic_error("no object " + name + " in the scene");
    return *o;
}

void SceneContext::Connect() const {
    for (const auto& connect : connects_) connect(*this);
}
