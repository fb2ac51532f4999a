#pragma once
// A row of buttons kept closed up: those shown stand side by side about the row's middle, as
// far apart as laid out, so that a button hidden for now leaves no gap among the others.
#include <vector>

#include "platform/Component.h"
#include "platform/UiObject.h"

class ButtonRow : public platform::Component {
public:
    // `buttons`: the row from left to right, evenly spaced as built.
    explicit ButtonRow(std::vector<platform::UiObject*> buttons);

    void Update() override;

private:
    std::vector<platform::UiObject*> buttons_;
    float middle_ = 0, step_ = 0;
};
