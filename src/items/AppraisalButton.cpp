#include "items/AppraisalButton.h"

#include "platform/UiObject.h"

AppraisalButton::AppraisalButton(Game& game) : game_(game) {}

void AppraisalButton::OnDrop(platform::UiObject&) {
    // Appraising comes later; until then the item goes back to its slot.
}
