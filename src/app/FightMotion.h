#pragma once
// A fight press: the hero lunges, the foe's picture shakes and flashes red over it.
#include "platform/Component.h"
#include "platform/UiObject.h"

struct Game;

class FightMotion : public platform::Component {
public:
    static constexpr float kTime = 0.45f;

    explicit FightMotion(Game& game);
    void Start() override;
    void Update() override;
    // Called as the fight button is pressed, before the fight is settled.
    void Hit();

    platform::UiObject* Hero = nullptr;
    platform::UiObject* MonsterPicture = nullptr;
    platform::UiObject* NewLevelBossInAction = nullptr;
    platform::UiObject* MonsterHit = nullptr;

private:
    Game& game_;
    float left_ = 0;
    float heroX_ = 0;
    float shakeY_ = 0;
};
