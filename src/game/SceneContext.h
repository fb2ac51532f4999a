#pragma once
// What the components of a scene find each other by while it is built: the game, the scene
// with its named objects, and the components the rules name, under the rules' short names.
// A component takes the context when it is added and puts itself in its place; once every
// one is added, each takes the peers it keeps (its Connect). The context lives only while
// the scene is built.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Scene.h"
#include "platform/UiObject.h"

struct Game;
class CardGame;
class EvoScript;
class Inventory;
class ItemList;
class NewGame;
class NotesScript;
class PlayerActions;
class PlayerPoints;
class PlayerSkills;
class Resume;
class SaveSerial;
class Techniques;
class Tutorial;
class ZloiScript;

struct SceneContext {
    SceneContext(Game& game, platform::Scene& scene) : game(game), scene(scene) {}
    SceneContext(const SceneContext&) = delete;
    SceneContext& operator=(const SceneContext&) = delete;

    Game& game;
    platform::Scene& scene;

    // The object of that name, found in the root's index of names; a missing one is a fault
    // in the scene.
    platform::UiObject& Object(const std::string& name) const;

    // Adds a component built from the context; one with a Connect takes its peers at Connect().
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T& added = scene.Add<T>(*this, std::forward<Args>(args)...);
        if constexpr (requires { added.Connect(*this); })
            connects_.push_back([&added](const SceneContext& c) { added.Connect(c); });
        return added;
    }
    // Every component added takes its peers, in the order they were added; before any Awake.
    void Connect() const;

    PlayerActions* PA = nullptr;
    PlayerPoints* PP = nullptr;
    PlayerSkills* PS = nullptr;
    Techniques* Tech = nullptr;
    ::Resume* ResumeS = nullptr;
    SaveSerial* SS = nullptr;
    ::Tutorial* Tutorial = nullptr;
    ZloiScript* ZS = nullptr;
    ::CardGame* CardGame = nullptr;
    ::Inventory* Inventory = nullptr;
    ItemList* IList = nullptr;
    ::EvoScript* ES = nullptr;
    NotesScript* NS = nullptr;
    NewGame* NG = nullptr;

private:
    std::vector<std::function<void(const SceneContext&)>> connects_;
};
