#pragma once
// A page with nothing on it yet says why, so it does not look broken: the techniques page
// before any tablet is eaten, and the notes reader before any note is found.
#include <vector>

#include "platform/Component.h"

namespace platform {
class UiObject;
}

class EmptyPages : public platform::Component {
public:
    void Update() override;

    platform::UiObject* TechniquesHint = nullptr;
    std::vector<platform::UiObject*> AbilityWindows;
    platform::UiObject* NotesHint = nullptr;
    platform::UiObject* NotesText = nullptr;
};
