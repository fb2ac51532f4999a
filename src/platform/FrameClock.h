#pragma once
// Game time. A frame's time is capped, so a stalled frame never skips events.

namespace platform {

class FrameClock {
public:
    static constexpr float kMaxFrame = 0.25f;
    void Advance(float seconds) {
        deltaTime = seconds < 0 ? 0 : (seconds > kMaxFrame ? kMaxFrame : seconds);
        time += deltaTime;
    }
    float deltaTime = 0;
    double time = 0;
};

}  // namespace platform
