#pragma once
// The top bar: a counter's icon swells when its count changes; a lost life's socket
// flashes red.
#include <array>
#include <string>

#include "platform/Component.h"
#include "platform/UiObject.h"

struct Game;

class TopBarMotion : public platform::Component {
public:
    static constexpr float kPulseTime = 0.35f;
    static constexpr float kFlashTime = 0.6f;

    struct Pulse {
        platform::UiObject* text = nullptr;
        platform::UiObject* icon = nullptr;
        std::string shown{};
        platform::Rect rest{};
        float left = 0;
    };
    struct Life {
        platform::UiObject* icon = nullptr;
        platform::UiObject* socket = nullptr;
        bool shown = false;
        float left = 0;
    };

    explicit TopBarMotion(Game& game);
    void Start() override;
    void Update() override;

    std::array<Pulse, 3> Counters;
    std::array<Life, 3> Lives;

private:
    Game& game_;
};
