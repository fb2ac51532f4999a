#pragma once
// A descent darkens the dungeon view for a moment; an opened panel fades in.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/UiObject.h"

struct Game;

class ViewMotion : public platform::Component {
public:
    static constexpr float kDescentTime = 0.7f;
    static constexpr float kFadeTime = 0.15f;

    explicit ViewMotion(Game& game);
    void Start() override;
    void Update() override;

    platform::UiObject* CFloor = nullptr;
    platform::UiObject* DescentShade = nullptr;
    std::vector<platform::UiObject*> Panels;

private:
    Game& game_;
    std::string floor_;
    float descent_ = 0;
    std::vector<bool> open_;
    std::vector<float> fade_;
};
