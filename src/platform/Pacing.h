#pragma once
// When the window draws and how long it may sleep: it draws only a changed picture, and
// sleeps while nothing moves and no game time is due.
#include <cstdint>

#include "platform/UiObject.h"

namespace platform {

// A digest of everything the tree shows (hidden objects too: they change only when the
// game does something). Equal digests draw the same picture.
uint64_t Fingerprint(const platform::UiObject& root, const platform::UiObject* focused, bool caretOn);

// Whether some shown picture walks, so each frame draws something new.
bool Walking(const platform::UiObject& root);

// Milliseconds the window may wait for an event before its next frame; -1 waits for an
// event only. `moving`: the last frame changed the picture, or a picture walks.
// `secondsToCall`: game time until the next delayed call, negative when none is waiting.
// `caretShown`: a focused input field blinks its caret; `ticks` is SDL_GetTicks.
int WaitMs(bool moving, double secondsToCall, bool caretShown, uint32_t ticks);

constexpr int kMovingMs = 33;        // a modest 30 frames a second while something moves
constexpr int kLongestWaitMs = 250;  // a frame's game time is capped at a quarter second

}  // namespace platform
