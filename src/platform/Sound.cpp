#include "platform/Sound.h"

#include <algorithm>
#include <string>

#include "platform/Preferences.h"

namespace platform {

namespace {
constexpr const char* kMutedKey = "sound.muted";
constexpr const char* kLevelKey = "sound.level";
}  // namespace

SoundSettings SoundSettings::Read(const Preferences& prefs) {
    SoundSettings s;
    s.muted = prefs.GetString(kMutedKey) == "1";
    const std::string level = prefs.GetString(kLevelKey);
    // A hand-edited file may hold anything: only a level in range counts.
    if (level.size() == 1 && level[0] >= '0' && level[0] <= '9') s.level = level[0] - '0';
    else if (level == "10") s.level = kLevels;
    return s;
}

void SoundSettings::Write(Preferences& prefs) const {
    prefs.SetString(kMutedKey, muted ? "1" : "0");
    prefs.SetString(kLevelKey, std::to_string(std::clamp(level, 0, kLevels)));
}

void SoundSettings::ApplyTo(Sound& sound) const {
    sound.SetMuted(muted);
    sound.SetVolume(static_cast<float>(std::clamp(level, 0, kLevels)) / kLevels);
}

}  // namespace platform
