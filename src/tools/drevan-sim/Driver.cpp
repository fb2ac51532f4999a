/*
 * Turns presses and drags on objects into pointer events at their world centres, and finds objects
 * by name in an index of the current scene's tree. The constructor wraps the engine's scene-left
 * callback so that each departure advances a counter. Nothing is rebuilt at that moment: the next
 * lookup sees that the counter has moved and indexes the new scene.
 */
#include "tools/drevan-sim/Driver.h"

#include "platform/Engine.h"

namespace {
void Index(platform::UiObject& o, std::unordered_map<std::string, platform::UiObject*>& index) {
    auto [it, added] = index.emplace(o.name, &o);
    if (!added) it->second = nullptr;
    for (const auto& c : o.children()) Index(*c, index);
}
}  // namespace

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

// The remembered literals point into the old tree as well, so they are emptied together with the
// index.
void Driver::Refresh(platform::Scene& scene) {
    if (indexedAt_ == scenesLeft_) return;
    index_.clear();
    literals_.fill({});
    Index(scene.root, index_);
    indexedAt_ = scenesLeft_;
}

platform::UiObject* Driver::Named(const std::string& name) {
    platform::Scene* scene = engine_.scenes.Current();
    if (!scene) return nullptr;
    Refresh(*scene);
    auto it = index_.find(name);
    if (it == index_.end()) return nullptr;
    return it->second ? it->second : scene->Find(name);
}

platform::UiObject* Driver::Shown(const std::string& name) {
    platform::UiObject* o = Named(name);
    return o && o->ActiveInHierarchy() ? o : nullptr;
}

platform::UiObject* Driver::Named(const char* literal) {
    platform::Scene* scene = engine_.scenes.Current();
    if (!scene) return nullptr;
    Refresh(*scene);
    // The product's top eight bits pick one of the 256 slots, and a taken slot passes the search
    // to the next, wrapping by the mask. The mask needs a table size that is a power of two.
    const uint64_t hash = (reinterpret_cast<uintptr_t>(literal) >> 3) * 0x9E3779B97F4A7C15ull;
    for (size_t probe = 0; probe < literals_.size(); ++probe) {
        Literal& slot = literals_[((hash >> 56) + probe) & (literals_.size() - 1)];
        if (slot.name == literal) return slot.object;
        if (slot.name) continue;
        auto named = index_.find(literal);
        // A name used twice is searched for in the tree each time.
        if (named != index_.end() && !named->second) return scene->Find(literal);
        slot = {literal, named == index_.end() ? nullptr : named->second};
        return slot.object;
    }
    // Reached only when every slot holds another literal; the string lookup still answers.
    return Named(std::string(literal));
}

platform::UiObject* Driver::Shown(const char* literal) {
    platform::UiObject* o = Named(literal);
    return o && o->ActiveInHierarchy() ? o : nullptr;
}
