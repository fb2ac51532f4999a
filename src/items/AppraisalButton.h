#pragma once
// Drop target: the appraisal button. An item dropped on it stays in its slot, and the
// description panel tells as much about it as the Appraisal grade lets the hero see.
#include <string>

#include "platform/Component.h"

struct Game;
struct SceneContext;
class ItemList;
class PlayerPoints;
class PlayerSkills;
class Techniques;
class Inventory;
class UIItem;

namespace platform {
class UiObject;
}

class AppraisalButton : public platform::Component {
public:
    explicit AppraisalButton(SceneContext& c);
    // Takes the peers it keeps from the scene's context, once every one is added.
    void Connect(const SceneContext& c);

    // Drop handler: `dragged` is the object being dragged.
    void OnDrop(platform::UiObject& dragged);
    // Click handler: opens or closes the description panel with the hint.
    void OnClick();

    // The description of an item, by the Appraisal grade.
    std::string Describe(const UIItem& item) const;
    // What the hero calls the item: its name once Appraisal tells it, its type's before.
    std::string KnownName(const UIItem& item) const;

    // References, supplied by the scene.
    ItemList* IList = nullptr;
    PlayerSkills* PS = nullptr;
    Techniques* Tech = nullptr;
    PlayerPoints* PP = nullptr;
    ::Inventory* Inventory = nullptr;
    platform::UiObject* DPanel = nullptr;
    platform::UiObject* ItemDescription = nullptr;
    // The colour of the item type shown last.
    std::string DColor;

private:
    // The item power line; empty for what has no power worth telling.
    std::string PowerLine(const UIItem& item) const;

    Game& game_;
};
