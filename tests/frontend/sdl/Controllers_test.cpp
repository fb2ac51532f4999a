// A controller as SDL reports it: SDL's virtual controller, opened when it comes, its buttons
// and stick carried through to the game, which is played from the menu into the run with it.
#include "frontend/sdl/Controllers.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "app/Replay.h"
#include "support/Harness.h"

namespace {

class VirtualController : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
        ASSERT_TRUE(SDL_IsGameController(index));
        instance_ = SDL_JoystickGetDeviceInstanceID(index);
        h.LoadGameScene("Menu");
        Pump();
        stick_ = SDL_JoystickFromInstanceID(instance_);
        ASSERT_NE(stick_, nullptr) << "the controller was not opened as it came";
    }
    void TearDown() override {
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == instance_) SDL_JoystickDetachVirtual(i);
        Pump();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    // SDL's events into the game, as the window's loop hands them over, then a frame.
    void Pump() {
        SDL_PumpEvents();
        SDL_Event e;
        while (SDL_PollEvent(&e)) controllers.Handle(e, pad);
        for (PadButton b : pad.TakePresses()) session.Apply({.kind = replay::Input::Kind::Pad, .pad = b});
        session.Apply({.kind = replay::Input::Kind::Frame, .x = 1.0f / 60, .y = 1.0f / 60});
    }
    void Tap(SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(stick_, button, 1);
        Pump();
        SDL_JoystickSetVirtualButton(stick_, button, 0);
        Pump();
    }
    bool Shown(const char* name) { return h.Object(name).ActiveInHierarchy(); }

    testing_support::Harness h{{.scripted = false, .seed = 3, .dataDir = {}}};
    replay::Session session{h.Engine(), nullptr};
    sdlfront::Controllers controllers;
    Gamepad pad;
    SDL_JoystickID instance_ = -1;
    SDL_Joystick* stick_ = nullptr;
};

TEST_F(VirtualController, PlaysFromTheMenuIntoTheRunAndItsPanels) {
    Tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(h.Scene().Name(), "Game") << "A pressed Play";
    // A reads the opening guide to its end.
    for (int page = 0; page < 8 && Shown("TutorialPanel"); ++page) Tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(Shown("TutorialPanel"));

    Tap(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    EXPECT_TRUE(Shown("InventoryPanel"));
    // The stick leans right: the focus comes to the bag.
    SDL_JoystickSetVirtualAxis(stick_, SDL_CONTROLLER_AXIS_LEFTX, 30000);
    Pump();
    SDL_JoystickSetVirtualAxis(stick_, SDL_CONTROLLER_AXIS_LEFTX, 0);
    Pump();
    ASSERT_NE(session.keys.Focused(h.Scene().root), nullptr);
    EXPECT_TRUE(h.Object("InventoryPanel").Find(session.keys.Focused(h.Scene().root)->name));
    Tap(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(Shown("PausePanel"));
    Tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(Shown("PausePanel"));
    Tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(Shown("InventoryPanel"));
}

}  // namespace
