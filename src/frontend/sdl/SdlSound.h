#pragma once
// The game's sound through the SDL audio device.
#include <memory>

#include "platform/Sound.h"

namespace platform {
class DebugLog;
}

namespace sdlfront {

// The synthesised sounds on the default audio device; silence, and one debug line, when
// there is no device or it will not open.
std::unique_ptr<platform::Sound> OpenSound(platform::DebugLog& log);

}  // namespace sdlfront
