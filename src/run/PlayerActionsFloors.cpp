// Floors, guardians and the end of a run.
#include "persistence/SaveSerial.h"
#include "platform/UiObject.h"
#include "run/PlayerActions.h"
#include "shell/Game.h"

// The floors issue completes the end of a run (the death count and the profile's save).
void PlayerActions::YouDied() {
    game.profile.CStage = 0;
    game.profile.DCount += 1;
    TimerBar->activeSelf = false;
    SS->ResetData();
    DPanel->activeSelf = true;
}

// The descent comes with the floors issue; until then the round ends as any other.
void PlayerActions::AGoDown() { Resume->activeSelf = true; }

// Guardians come with the floors issue.
void PlayerActions::BossCollision(int) {}

// The first guardian's taunts come with the floors issue.
void PlayerActions::FrazaBossa(int) {}
