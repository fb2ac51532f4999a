#include "tools/drevan-sim/Driver.h"

#include "platform/Engine.h"

// The lambda holds `this`, so the destructor has to put the earlier callback back before the
// driver is gone.
Driver::Driver(platform::Engine& engine) : engine_(engine), engineLeft_(engine.scenes.onSceneLeft) {
    engine_.scenes.onSceneLeft = [this] {
        if (engineLeft_) engineLeft_();
        ++scenesLeft_;
    };
}

Driver::~Driver() { engine_.scenes.onSceneLeft = engineLeft_; }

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

void Driver::Refresh() {
    if (indexedAt_ == scenesLeft_) return;
    literals_.fill({});
    indexedAt_ = scenesLeft_;
}

platform::UiObject* Driver::Named(const std::string& name) {
    platform::Scene* scene = engine_.scenes.Current();
    return scene ? scene->Find(name) : nullptr;
}

platform::UiObject* Driver::Shown(const std::string& name) {
    platform::UiObject* o = Named(name);
    return o && o->ActiveInHierarchy() ? o : nullptr;
}

size_t Driver::Home(const char* literal) {
    return ((reinterpret_cast<uintptr_t>(literal) >> 3) * 0x9E3779B97F4A7C15ull) >> 56;
}

platform::UiObject* Driver::Named(const char* literal) {
    platform::Scene* scene = engine_.scenes.Current();
    if (!scene) return nullptr;
    // Most lookups find their name at its home slot: kept free of calls, so cheap.
    if (indexedAt_ == scenesLeft_) {
        const Literal& slot = literals_[Home(literal)];
        if (slot.name == literal) return slot.object;
    }
    return Index(*scene, literal);
}

platform::UiObject* Driver::Index(platform::Scene& scene, const char* literal) {
    Refresh();
    const size_t home = Home(literal);
    for (size_t probe = 0; probe < literals_.size(); ++probe) {
        Literal& slot = literals_[(home + probe) & (literals_.size() - 1)];
        if (slot.name == literal) return slot.object;
        if (slot.name) continue;
        platform::UiObject* found = scene.Find(literal);
        // A name used twice is looked up each time: which comes first may change.
        if (found && !scene.root.Unique(literal)) return found;
        slot = {literal, found};
        return slot.object;
    }
    return Named(std::string(literal));
}

platform::UiObject* Driver::Shown(const char* literal) {
    platform::UiObject* o = Named(literal);
    return o && o->ActiveInHierarchy() ? o : nullptr;
}
