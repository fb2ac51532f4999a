#pragma once
// Scenes by name. A scene owns its interface tree and its components; a load requested
// during a frame is carried out after that frame: the old scene is destroyed, the new one
// built, every Awake run, then every Start.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Component.h"
#include "platform/UiObject.h"

namespace platform {

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    const std::string& Name() const { return name_; }

    UiObject root;
    // While one of these is shown the game stands still (Engine::Paused).
    std::vector<const UiObject*> pausingPanels;

    template <class T, class... Args>
    T& Add(Args&&... args) {
        components_.push_back(std::make_unique<T>(std::forward<Args>(args)...));
        T& added = static_cast<T&>(*components_.back());
        // Most components do nothing once a frame: only those that do are called then.
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) updating_.push_back(&added);
        return added;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // The components with an Update of their own, in the order they were added.
    const std::vector<Component*>& Updating() const { return updating_; }

    UiObject* Find(const std::string& objectName) { return root.Find(objectName); }

private:
    std::string name_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Component*> updating_;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    void Register(const std::string& name, Builder builder);
    bool Has(const std::string& name) const { return builders_.count(name) != 0; }

    // Requests a load; carried out by CarryOutLoad, after the current frame.
    void LoadScene(const std::string& name) { pending_ = name; }
    bool LoadPending() const { return !pending_.empty(); }
    // Carries out a requested load. Gives false when nothing was requested or the name
    // is unknown (the current scene then stays).
    bool CarryOutLoad();

    Scene* Current() { return current_.get(); }
    void UpdateCurrent();

    // Runs just before a scene is destroyed (delayed calls are dropped there).
    std::function<void()> onSceneLeft;

private:
    std::map<std::string, Builder> builders_;
    std::unique_ptr<Scene> current_;
    std::string pending_;
};

}  // namespace platform
