#pragma once
// The catalogue's texts in the current language; entry k describes item id k.
#include <vector>

#include "items/Item.h"
#include "items/ItemRows.h"
#include "platform/Component.h"

struct Game;
struct SceneContext;

class ItemList : public platform::Component {
public:
    // The scene's inventory panel counts the kinds by this name.
    static constexpr int kItemKinds = items::kKinds;

    explicit ItemList(SceneContext& c);

    // The catalogue's start-up: the texts in the current language.
    void Awake() override;

    // Writes the names and descriptions of entries 0..30; ids and pictures stay.
    void UpdateList();

    std::vector<Item> items;

private:
    Game& game_;
};
