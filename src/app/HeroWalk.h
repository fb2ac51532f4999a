#pragma once
// The hero's walking frames while the dungeon background walks.
#include "platform/Component.h"
#include "platform/UiObject.h"

struct Game;

class HeroWalk : public platform::Component {
public:
    static constexpr int kFrames = 4;
    static constexpr float kFrameTime = 0.15f;

    explicit HeroWalk(Game& game);
    void Update() override;

    platform::UiObject* Hero = nullptr;
    platform::UiObject* BGanim = nullptr;

private:
    Game& game_;
    float walked_ = 0;
};
