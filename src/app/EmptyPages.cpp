#include "app/EmptyPages.h"

#include <algorithm>

#include "platform/UiObject.h"

void EmptyPages::Update() {
    TechniquesHint->activeSelf =
        std::none_of(AbilityWindows.begin(), AbilityWindows.end(), [](auto* w) { return w->activeSelf; });
    NotesHint->activeSelf = NotesText->text.empty();
}
