#include "items/EatButton.h"

#include "platform/UiObject.h"

EatButton::EatButton(Game& game) : game_(game) {}

void EatButton::OnDrop(platform::UiObject&) {
    // Eating comes later; until then the item goes back to its slot.
}
