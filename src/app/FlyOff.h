#pragma once
// A picture or a label that flies off from a place, fading and shrinking: a bought offer's
// price leaving the counter, a thrown-away item falling into the bin.
#include "platform/Component.h"
#include "platform/UiObject.h"

struct Game;

class FlyOff : public platform::Component {
public:
    static constexpr float kTime = 0.7f;

    explicit FlyOff(Game& game);
    // Shows the flyer at the canvas point (x, y) and sends it (dx, dy) further while it fades;
    // it ends at `shrink` of its size less (0 keeps the size).
    void Launch(float x, float y, float dx, float dy, float shrink);
    void Update() override;

    platform::UiObject* Flyer = nullptr;

private:
    Game& game_;
    float left_ = 0;
    float x_ = 0, y_ = 0, dx_ = 0, dy_ = 0, shrink_ = 0;
    float w_ = -1, h_ = -1;  // the flyer's own size, read at the first launch
};
