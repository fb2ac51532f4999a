#include "scenes/InventoryPanel.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/FlyOff.h"
#include "game/Codes.h"
#include "game/Game.h"
#include "game/SceneContext.h"
#include "game/Sounds.h"
#include "game/TextIds.h"
#include "growth/PlayerSkills.h"
#include "items/AppraisalButton.h"
#include "items/EatButton.h"
#include "items/Inventory.h"
#include "items/ItemList.h"
#include "items/ItemRows.h"
#include "items/RemoveButton.h"
#include "items/UIItem.h"
#include "items/UISlot.h"
#include "platform/Component.h"
#include "platform/Scene.h"
#include "platform/Sound.h"
#include "platform/UiObject.h"

namespace {

using platform::Color;
using platform::UiObject;
using enum scenes::Kind;

// The picture of item k is the sprite "item-k". The equipment's are written out, so that the
// table below needs no code at start-up.
static_assert(item::kSword == 24 && item::kHat == 25 && item::kCloak == 26 && item::kPanties == 27 &&
              item::kSlippers == 28);

constexpr Color kSlotColor{50, 50, 62, 255};
constexpr Color kEquipmentSlotColor{70, 45, 45, 255};
// Over a drop target under a dragged item: a warm glow where it would go, red where it would not.
constexpr Color kTakesColor{255, 235, 130, 120};
constexpr Color kRefusesColor{200, 40, 40, 170};
constexpr Color kRefusesMarkColor{255, 200, 200, 255};

// clang-format off
const scenes::Row kLayout[] = {
    {.name = "InventoryPanel", .rect = {0, 60, 1040, 1500}, .background = {24, 20, 30, 255}, .shown = false,
        .raycastTarget = true},
    {.name = "InventoryTitle", .parent = "InventoryPanel", .kind = Label, .rect = {0, 680, 760, 90}, .fontSize = 56},
    {.name = "InventoryClose", .parent = "InventoryPanel", .rect = {450, 680, 110, 110},
        .background = {90, 30, 40, 255}, .text = "X", .fontSize = 56},

    // The drop targets and the description come before the slots, so that a dragged item is
    // drawn over them.
    {.name = "EatButton", .parent = "InventoryPanel", .rect = {-330, -690, 280, 120}, .background = {52, 110, 62, 255}},
    {.name = "EatButtonIcon", .parent = "EatButton", .kind = Picture, .rect = {0, 0, 100, 100}, .sprite = "button-eat"},
    {.name = "RemoveButton", .parent = "InventoryPanel", .rect = {0, -690, 280, 120},
        .background = {120, 44, 40, 255}},
    {.name = "RemoveButtonIcon", .parent = "RemoveButton", .kind = Picture, .rect = {0, 0, 100, 100},
        .sprite = "button-discard"},
    {.name = "AppraisalButton", .parent = "InventoryPanel", .rect = {330, -690, 280, 120},
        .background = {50, 78, 150, 255}},
    {.name = "AppraisalText", .parent = "AppraisalButton", .kind = Label, .rect = {0, 0, 280, 120}, .fontSize = 36},
    {.name = "EatButtonTakes", .parent = "EatButton", .rect = {0, 0, 280, 120}, .background = kTakesColor,
        .shown = false},
    {.name = "EatButtonRefuses", .parent = "EatButton", .rect = {0, 0, 280, 120}, .background = kRefusesColor,
        .text = "X", .fontSize = 100, .textColor = kRefusesMarkColor, .shown = false},
    {.name = "RemoveButtonTakes", .parent = "RemoveButton", .rect = {0, 0, 280, 120}, .background = kTakesColor,
        .shown = false},
    {.name = "AppraisalButtonTakes", .parent = "AppraisalButton", .rect = {0, 0, 280, 120},
        .background = kTakesColor, .shown = false},
    // The name of the item last held or dragged, as far as the hero knows it; a hint before.
    {.name = "InventoryItemName", .parent = "InventoryPanel", .kind = Label, .rect = {0, 105, 1000, 90},
        .fontSize = 36},
    {.name = "ItemDescriptionPanel", .parent = "InventoryPanel", .rect = {0, -285, 1000, 680},
        .background = {36, 32, 52, 255}, .shown = false},
    {.name = "ItemDescription", .parent = "ItemDescriptionPanel", .kind = Label, .rect = {-45, 0, 890, 630},
        .fontSize = 36, .align = platform::TextAlign::Left},
    {.name = "ItemDescriptionClose", .parent = "ItemDescriptionPanel", .rect = {455, 300, 70, 70},
        .background = {90, 30, 40, 255}, .text = "X", .fontSize = 40},

    // Two rows of five ordinary slots, then the equipment slots 10..14 in the top row, hidden
    // until Intelligence reveals them; one parent, so a dragged item's slot can be drawn
    // over all the others.
    {.name = "InventorySlots", .parent = "InventoryPanel", .rect = {0, 390, 1000, 480}},
    {.name = "Slot#", .parent = "InventorySlots", .rect = {-400, 0, 150, 150}, .count = 5, .step = {200, 0},
        .background = kSlotColor},
    {.name = "Slot#", .parent = "InventorySlots", .rect = {-400, -165, 150, 150}, .count = 5, .first = 5,
        .step = {200, 0}, .background = kSlotColor},
    {.name = "Slot#", .parent = "InventorySlots", .rect = {-400, 165, 150, 150}, .count = 5, .first = 10,
        .step = {200, 0}, .background = kEquipmentSlotColor, .shown = false},
    // A faint picture of the slot's own kind shows what belongs there.
    {.name = "Slot10Hint", .parent = "Slot10", .kind = Picture, .rect = {0, 0, 120, 120},
        .sprite = "item-24", .groupAlpha = 0.25f},
    {.name = "Slot11Hint", .parent = "Slot11", .kind = Picture, .rect = {0, 0, 120, 120},
        .sprite = "item-25", .groupAlpha = 0.25f},
    {.name = "Slot12Hint", .parent = "Slot12", .kind = Picture, .rect = {0, 0, 120, 120},
        .sprite = "item-26", .groupAlpha = 0.25f},
    {.name = "Slot13Hint", .parent = "Slot13", .kind = Picture, .rect = {0, 0, 120, 120},
        .sprite = "item-27", .groupAlpha = 0.25f},
    {.name = "Slot14Hint", .parent = "Slot14", .kind = Picture, .rect = {0, 0, 120, 120},
        .sprite = "item-28", .groupAlpha = 0.25f},

    {.name = "Slot#Takes", .parent = "Slot#", .rect = {0, 0, 150, 150}, .count = 15, .background = kTakesColor,
        .shown = false},
    {.name = "Slot#Refuses", .parent = "Slot#", .rect = {0, 0, 150, 150}, .count = 15,
        .background = kRefusesColor, .text = "X", .fontSize = 120, .textColor = kRefusesMarkColor, .shown = false},

    {.name = "ItemContainer", .parent = "InventoryPanel", .shown = false},
    {.name = "Item#", .parent = "ItemContainer", .rect = {0, 0, 140, 140}, .count = 15},
    {.name = "Item#Picture", .parent = "Item#", .kind = Picture, .rect = {0, 0, 120, 120}, .count = 15},

    // Shown while an item is held still: what the hero knows of it.
    {.name = "ItemTooltip", .parent = "InventoryPanel", .rect = {0, -285, 1000, 680},
        .background = {44, 40, 66, 255}, .shown = false},
    {.name = "ItemTooltipName", .parent = "ItemTooltip", .kind = Label, .rect = {0, 290, 960, 90}, .fontSize = 36},
    {.name = "ItemTooltipText", .parent = "ItemTooltip", .kind = Label, .rect = {0, -47.5f, 980, 585}, .fontSize = 36,
        .align = platform::TextAlign::Left},
    // A thrown-away item's picture, falling into the bin.
    {.name = "RemoveGhost", .parent = "InventoryPanel", .kind = Picture, .rect = {0, 0, 140, 140}, .shown = false},
};
// clang-format on

// What the panel tells about the item in the player's hand: its name, the tooltip of a held
// item, and which drop target under a dragged item would take it.
class ItemHints : public platform::Component {
public:
    struct Target {
        UiObject* object;
        UiObject* takes;
        UiObject* refuses;  // null for a target that takes every item
        std::function<bool(const UIItem&)> accepts;
    };

    ItemHints(UiObject& name, UiObject& tooltip, const AppraisalButton& appraisal, std::string hint)
        : name_(name), tooltip_(tooltip), appraisal_(appraisal), hint_(std::move(hint)) {}

    void Select(const UIItem& item) { name_.text = appraisal_.KnownName(item); }
    // With no item in hand the strip tells how to handle one.
    void Deselect() { name_.text = hint_; }

    void ShowTooltip(const UIItem& item) {
        Select(item);
        scenes::Object(tooltip_, "ItemTooltipName").text = appraisal_.KnownName(item);
        scenes::Object(tooltip_, "ItemTooltipText").text = appraisal_.Describe(item);
        tooltip_.activeSelf = true;
    }
    void HideTooltip() { tooltip_.activeSelf = false; }

    // Marks the target under the dragged item; its own slot, where it goes back anyway, stays plain.
    void DragOver(const UIItem& item, const UiObject* over) {
        ClearMarks();
        for (const Target& t : targets) {
            if (t.object != over || IsOwnSlot(item, over)) continue;
            UiObject* mark = !t.refuses || t.accepts(item) ? t.takes : t.refuses;
            mark->activeSelf = true;
            // Over an item lying in the target as well.
            mark->SetAsLastSibling();
        }
    }

    void EndDrag(const UIItem& item) {
        ClearMarks();
        if (item.CurrentSlot < 0) Deselect();  // eaten or thrown away
    }

    std::vector<Target> targets;

private:
    void ClearMarks() {
        for (const Target& t : targets) {
            t.takes->activeSelf = false;
            if (t.refuses) t.refuses->activeSelf = false;
        }
    }
    static bool IsOwnSlot(const UIItem& item, const UiObject* over) { return item.Object().parent() == over; }

    UiObject& name_;
    UiObject& tooltip_;
    const AppraisalButton& appraisal_;
    std::string hint_;
};

}  // namespace

std::span<const scenes::Row> InventoryLayout() { return kLayout; }

void WireInventoryPanel(SceneContext& c) {
    Game& game = c.game;
    UiObject& root = c.scene.root;
    platform::Scene& scene = c.scene;
    UiObject& openButton = c.Object("InventoryButton");
    PlayerPoints& PP = *c.PP;
    PlayerSkills& PS = *c.PS;
    const TextTables& texts = game.texts;
    UiObject& panel = scenes::Object(root, "InventoryPanel");
    auto object = [&panel](const std::string& name) -> UiObject& { return scenes::Object(panel, name); };
    object("InventoryTitle").text = texts.DText[text::kInventory];
    object("AppraisalText").text = texts.DText[text::kItemAppraisal];
    object("InventoryClose").onClick.push_back([&panel] { panel.activeSelf = false; });

    ItemList& list = c.Add<ItemList>();
    for (int id = 0; id < ItemList::kItemKinds; ++id) {
        Item entry;
        entry.id = id;
        entry.img = items::kRows[id].sprite;
        list.items.push_back(entry);
    }

    Inventory& inventory = c.Add<Inventory>();

    for (int k = 0; k < Inventory::kSlots; ++k) {
        UiObject& o = object("Slot" + std::to_string(k));
        if (k >= Inventory::kOrdinarySlots) PS.SEquip[k - Inventory::kOrdinarySlots] = &o;
        UISlot& slot = scene.Add<UISlot>(game, o, k);
        slot.Inventory = &inventory;
        slot.PP = &PP;
        o.onDrop = [&slot](UiObject& dragged) { slot.OnDrop(dragged); };
        inventory.ISlots[k] = &slot;
    }

    EatButton& eatButton = c.Add<EatButton>();
    object("EatButton").onDrop = [&eatButton](UiObject& dragged) { eatButton.OnDrop(dragged); };
    RemoveButton& removeButton = c.Add<RemoveButton>();
    auto& ghost = scene.Add<FlyOff>(game);
    ghost.Flyer = &object("RemoveGhost");
    UiObject& bin = object("RemoveButton");
    bin.onDrop = [&game, &removeButton, &inventory, &ghost, &bin](UiObject& dragged) {
        const UIItem* item = inventory.FindItem(dragged);
        if (!item) return removeButton.OnDrop(dragged);
        // Taken before the drop: the item's objects go with it.
        const UiObject& picture = item->Picture();
        ghost.Flyer->sprite = picture.sprite;
        ghost.Flyer->spriteColor = picture.spriteColor;
        const bool skull = item->IId == item::kScarySkull;
        float x, y, bx, by;
        dragged.WorldCenter(x, y);
        bin.WorldCenter(bx, by);
        removeButton.OnDrop(dragged);
        ghost.Launch(x, y, bx - x, by - y, 0.8f);
        game.engine.sound->Play(skull ? sfx::kDescent : sfx::kCard);
    };
    AppraisalButton& appraisalButton = c.Add<AppraisalButton>();
    object("AppraisalButton").onDrop = [&appraisalButton](UiObject& dragged) { appraisalButton.OnDrop(dragged); };
    // The item names shown in the panel tell what the appraisal does.
    appraisalButton.DPanel = &object("ItemDescriptionPanel");
    appraisalButton.ItemDescription = &object("ItemDescription");
    object("AppraisalButton").onClick.push_back([&appraisalButton] { appraisalButton.OnClick(); });
    object("ItemDescriptionClose").onClick.push_back([&appraisalButton] {
        appraisalButton.DPanel->activeSelf = false;
    });

    ItemHints& hints = scene.Add<ItemHints>(object("InventoryItemName"), object("ItemTooltip"), appraisalButton,
                                            texts.UiText[text::kInventoryHint]);
    hints.Deselect();
    for (int k = 0; k < Inventory::kSlots; ++k) {
        const std::string name = "Slot" + std::to_string(k);
        UISlot& slot = *inventory.ISlots[k];
        hints.targets.push_back({&object(name), &object(name + "Takes"), &object(name + "Refuses"),
                                 [&slot](const UIItem& item) { return slot.Accepts(item); }});
    }
    hints.targets.push_back({&object("EatButton"), &object("EatButtonTakes"), &object("EatButtonRefuses"),
                             [&eatButton](const UIItem& item) { return eatButton.Eats(item); }});
    // The discard and appraisal buttons take every item.
    hints.targets.push_back({&object("RemoveButton"), &object("RemoveButtonTakes"), nullptr, nullptr});
    hints.targets.push_back({&object("AppraisalButton"), &object("AppraisalButtonTakes"), nullptr, nullptr});

    inventory.Holder = &object("ItemContainer");
    for (int k = 0; k < Inventory::kContainers; ++k) {
        UiObject& o = object("Item" + std::to_string(k));
        UIItem& item = scene.Add<UIItem>(game, o, k);
        o.onBeginDrag = [&item, &hints] {
            hints.Select(item);
            item.OnBeginDrag();
        };
        o.onDrag = [&item](float dx, float dy) { item.OnDrag(dx, dy); };
        o.onDragOver = [&item, &hints](UiObject* over) { hints.DragOver(item, over); };
        o.onEndDrag = [&item, &hints] {
            item.OnEndDrag();
            hints.EndDrag(item);
        };
        o.onHold = [&item, &hints] { hints.ShowTooltip(item); };
        o.onHoldEnd = [&hints] { hints.HideTooltip(); };
        inventory.ItemContainer[k] = &item;
    }
    inventory.LastNewItem = inventory.ItemContainer[0];

    // Opening shows one equipment slot per Intelligence grade; a slot once shown stays.
    openButton.onClick.push_back([&panel, &PS, &hints] {
        panel.activeSelf = true;
        hints.Deselect();
        for (int k = 0; k < 5; ++k)
            if (PS.Intelligence > k) PS.SEquip[k]->activeSelf = true;
    });
}
