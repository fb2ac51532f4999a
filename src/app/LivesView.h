#pragma once
// The hero's lives as a player reads them: above three the sockets' colours alone say too
// little, so the count stands beside them; a lost life flashes the screen red and is heard,
// whatever the sockets show.
#include <cstdint>

#include "platform/Component.h"

struct Game;
struct SceneContext;
class PlayerPoints;

namespace platform {
class UiObject;
}

class LivesView : public platform::Component {
public:
    static constexpr float kFlashTime = 0.5f;
    static constexpr uint8_t kFlashAlpha = 110;

    explicit LivesView(SceneContext& c);
    // Takes the peers it keeps from the scene's context, once every one is added.
    void Connect(const SceneContext& c);
    void Start() override;
    void Update() override;

    PlayerPoints* PP = nullptr;
    platform::UiObject* Count = nullptr;
    platform::UiObject* Flash = nullptr;

private:
    Game& game_;
    int32_t lives_ = 0;
    float flash_ = 0;
};
