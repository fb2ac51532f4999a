#pragma once
// Drop target: the hero's mouth. An item dropped on it is eaten, by its type: books teach
// skills, food feeds, notes are read, tablets teach techniques; trash and nice stuff only
// with the Omnivorous evolution. Anything else goes back to its slot.
#include <cstdint>

#include "platform/Component.h"

struct Game;
struct SceneContext;
class NotesScript;
class PlayerPoints;
class PlayerActions;
class PlayerSkills;
class Techniques;
class Inventory;
class UIItem;
struct Eating;

namespace platform {
class UiObject;
}

class EatButton : public platform::Component {
public:
    explicit EatButton(SceneContext& c);
    // Takes the peers it keeps from the scene's context, once every one is added.
    void Connect(const SceneContext& c);

    // Drop handler: `dragged` is the object being dragged.
    void OnDrop(platform::UiObject& dragged);
    // Whether the hero can eat this item now; what he cannot goes back to its slot.
    bool Eats(const UIItem& item) const;

    // References, supplied by the scene.
    NotesScript* NS = nullptr;
    PlayerPoints* PP = nullptr;
    PlayerActions* PA = nullptr;
    PlayerSkills* PS = nullptr;
    Techniques* Tech = nullptr;
    ::Inventory* Inventory = nullptr;

    // Last number of lives drawn, last knowledge read, last gain eaten.
    int32_t R = 0;
    float SSS = 0;
    float S = 0;

private:
    // The kinds of gain food and the rest can bring.
    enum class Gain { Power, Genes, Wickedness, Knowledge };

    // Eats the item as its catalogue row says.
    void Eat(const UIItem& item);
    void AfterMeal(const Eating& meal);
    void Learn(int skill);
    // A gain of up to `max`, scaled, doubled by Gourmet, boosted on its floor, then logged.
    void AddGain(Gain kind, float max);
    // Knowledge from reading, up to `max`; a book reads better on a knowledge floor.
    void ReadKnowledge(float max, bool floorBoost);
    // A chance of 1 in `k` to lose a life.
    void Poison(int k);
    void Poisoned();
    void LoseLives(int lives);
    void RestoreLives(int lives);
    bool OnFloor(int stageType) const;

    Game& game_;
};
