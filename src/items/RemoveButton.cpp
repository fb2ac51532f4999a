#include "items/RemoveButton.h"

#include "platform/UiObject.h"

RemoveButton::RemoveButton(Game& game) : game_(game) {}

void RemoveButton::OnDrop(platform::UiObject&) {
    // Throwing away comes later; until then the item goes back to its slot.
}
