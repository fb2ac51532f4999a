#include "platform/Scene.h"

namespace platform {

Scene::Scene(std::string name) : root("Canvas"), name_(std::move(name)) {}

Scene::~Scene() {
    // Components may point at objects; they go first.
    components_.clear();
}

void SceneManager::Register(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

bool SceneManager::CarryOutLoad() {
    if (pending_.empty()) return false;
    const std::string name = std::move(pending_);
    pending_.clear();
    auto it = builders_.find(name);
    if (it == builders_.end()) return false;
    if (current_ && onSceneLeft) onSceneLeft();
    current_.reset();
    current_ = std::make_unique<Scene>(name);
    it->second(*current_);
    // A component added during the creation steps still gets both; one added during the
    // start steps gets only its start step.
    const auto& comps = current_->Components();
    for (size_t i = 0; i < comps.size(); ++i) comps[i]->Awake();
    for (size_t i = 0; i < comps.size(); ++i) comps[i]->Start();
    return true;
}

void SceneManager::UpdateCurrent() {
    if (!current_) return;
    const auto& comps = current_->Updating();
    for (size_t i = 0; i < comps.size(); ++i) comps[i]->Update();
}

}  // namespace platform
