#pragma once
// Small motions that only dress the screen: the hero's steps, the blow of a fight press,
// the counters' pulse, the lost life's flash, the darkening of a descent, the panels'
// fade-in, and what flies off on a press that cannot be undone. They run on the frame clock, draw any variation from
// the cosmetic source, and never change a label's text or anything the game reads back.
#include <array>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/UiObject.h"

struct Game;

// The hero's walking frames while the dungeon background walks.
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

// A fight press: the hero lunges, the foe's picture shakes and flashes red over it.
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

// The top bar: a counter's icon swells when its count changes; a lost life's socket
// flashes red.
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

// A descent darkens the dungeon view for a moment; an opened panel fades in.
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

// A picture or a label that flies off from a place, fading and shrinking: a bought offer's
// price leaving the counter, a thrown-away item falling into the bin.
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
