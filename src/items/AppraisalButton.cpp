#include "items/AppraisalButton.h"

#include "game/Codes.h"
#include "game/Game.h"
#include "game/SceneContext.h"
#include "growth/PlayerSkills.h"
#include "growth/Techniques.h"
#include "items/Inventory.h"
#include "items/ItemList.h"
#include "items/ItemRows.h"
#include "items/UIItem.h"
#include "platform/NumberFormat.h"
#include "platform/UiObject.h"
#include "run/PlayerPoints.h"

AppraisalButton::AppraisalButton(SceneContext& c) : game_(c.game) {}

void AppraisalButton::Connect(const SceneContext& c) {
    IList = c.IList;
    PS = c.PS;
    Tech = c.Tech;
    PP = c.PP;
    Inventory = c.Inventory;
}

void AppraisalButton::OnDrop(platform::UiObject& dragged) {
    // The item itself goes back to its slot at the end of the drag.
    const UIItem* item = Inventory->FindItem(dragged);
    if (!item) return;
    DPanel->activeSelf = true;
    DColor = items::kTypes[item->ItemType].colour;
    ItemDescription->text = Describe(*item);
}

void AppraisalButton::OnClick() {
    DPanel->activeSelf = !DPanel->activeSelf;
    ItemDescription->text = game_.texts.DText[text::kDragToAppraise];
}

std::string AppraisalButton::Describe(const UIItem& item) const {
    const std::string& a = game_.texts.SkillsText[text::kAppraisalHead];
    const Item& entry = IList->items[item.IId];
    const int grade = PS->Appraisal;
    const std::string c = items::kTypes[item.ItemType].colour;
    std::string d = a + " I:\n" + c + item.ItemTypeName + "</color>";
    if (grade >= 2) d += "\n\n" + a + " II:\n" + c + entry.name + "</color>";
    if (grade >= 3) d += "\n\n" + a + " III:\n" + c + entry.description + "</color>";
    if (grade >= 4) d += "\n\n" + a + " IV:\n" + c + entry.description2 + "</color>" + PowerLine(item);
    return d;
}

std::string AppraisalButton::KnownName(const UIItem& item) const {
    // The second grade of Appraisal is the first to tell an item's own name.
    return PS->Appraisal >= 2 ? IList->items[item.IId].name : item.ItemTypeName;
}

std::string AppraisalButton::PowerLine(const UIItem& item) const {
    const int id = item.IId;
    const bool nice = items::IsNiceStuff(id);
    const bool shownTrash = items::IsTrash(id) && PP->TreeEvo[evo::kIngenious] == 1;
    if (!nice && !shownTrash) return "";
    const float e = item.EquipPower;
    std::string power = "\n<color=#FF6767>" + game_.texts.OtherText[text::kItemPower] + platform::FormatWhole(e);
    // The sword counts once more for every level of Sword Mastery.
    const int mastery = Tech->Abilities[technique::kSwordMastery];
    if (id == item::kSword && mastery > 0) power += "( +" + platform::FormatWhole(e * mastery) + " )";
    return power + "</color>";
}
