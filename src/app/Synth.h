#pragma once
// The game's sounds made in code at start-up, in one chiptune family: square and triangle
// waves, noise bursts and plain envelopes. Mono samples in -1..1.
#include <vector>

#include "game/Codes.h"
#include "platform/Mixer.h"

namespace synth {

inline constexpr int kSampleRate = 44100;
// A drone loop's length: every partial is a whole number of cycles in it, so it wraps
// without a click.
inline constexpr float kAmbientSeconds = 4;
// One drone for each stage type, in the order of stage::.
inline constexpr int kAmbientTypes = stage::kTypes;

// One effect (sfx::), ending in silence.
std::vector<float> SynthEffect(int effect, int sampleRate);
// One seamless loop of a stage type's drone; empty for an unknown type.
std::vector<float> SynthAmbient(int stageType, int sampleRate);
// Every effect and drone, for a mixer to play.
platform::SoundBank MakeSounds(int sampleRate);

}  // namespace synth
