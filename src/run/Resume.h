#pragma once
// The way choice: draws one, two or three ways after a round and shows them on the way
// buttons; insanity may take the choice away a second later, obsession may mark a way.
#include <array>
#include <cstdint>
#include <string>

#include "platform/Component.h"

struct Game;
struct SceneContext;
class PlayerActions;
class PlayerSkills;
class Techniques;
class SaveSerial;

namespace platform {
class UiObject;
}

class Resume : public platform::Component {
public:
    explicit Resume(SceneContext& c);
    // Takes the peers it keeps from the scene's context, once every one is added.
    void Connect(const SceneContext& c);

    void BackToActions();
    // Schedules the madness step to run once after `timeToWait` seconds of game time.
    void WaitPanel(float timeToWait);

    platform::UiObject* Button1 = nullptr;
    platform::UiObject* Button2 = nullptr;
    platform::UiObject* Button3 = nullptr;
    platform::UiObject* BText1 = nullptr;
    platform::UiObject* BText2 = nullptr;
    platform::UiObject* BText3 = nullptr;
    int32_t BInt1 = 0;
    int32_t BInt2 = 0;
    int32_t BInt3 = 0;
    int32_t WCount = 0;
    int32_t Rint = 0;
    int32_t RR = 0;
    float RF = 0;
    std::string str;

    // References, supplied by the scene.
    PlayerActions* PA = nullptr;
    PlayerSkills* PS = nullptr;
    Techniques* Tech = nullptr;
    SaveSerial* SS = nullptr;

private:
    void Madness();

    Game& game_;
    std::array<std::string, 3> SArray;
    std::array<int32_t, 3> IArray{};
};
