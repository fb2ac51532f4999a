#pragma once
// Game time. A frame's time is capped, so a stalled frame never skips events. While the
// game is paused a frame passes no game time, yet the screen's own motions go on.

namespace platform {

class FrameClock {
public:
    static constexpr float kMaxFrame = 0.25f;
    void Advance(float seconds, bool paused = false) {
        screenDeltaTime = seconds < 0 ? 0 : (seconds > kMaxFrame ? kMaxFrame : seconds);
        deltaTime = paused ? 0 : screenDeltaTime;
        time += deltaTime;
    }
    // The frame's game time.
    float deltaTime = 0;
    // The frame's time for what only dresses the screen (a panel fading in); it passes
    // while paused too.
    float screenDeltaTime = 0;
    double time = 0;
};

}  // namespace platform
