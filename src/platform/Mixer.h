#pragma once
// Plays the synthesised sounds into a sample stream. The game thread asks (Play, SetAmbient,
// SetVolume, SetMuted); the audio thread mixes (Mix), never allocating and never waiting:
// play requests cross over in a ring that drops what does not fit.
#include <array>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

#include "platform/Sound.h"

namespace platform {

// The samples a mixer plays, mono in -1..1: the effects and the drones' seamless loops,
// each by its number.
struct SoundBank {
    std::vector<std::vector<float>> effects;
    std::vector<std::vector<float>> drones;
};
using MakeSounds = SoundBank (*)(int sampleRate);

class Mixer : public Sound {
public:
    static constexpr int kVoices = 8;
    static constexpr int kRequests = 32;
    static constexpr float kCrossfadeSeconds = 1.5f;
    static constexpr float kGainSeconds = 0.02f;  // how fast volume and mute take hold

    // Where the sounds are made: at once, or on a thread of their own, so that the game
    // thread goes on; until they are made, Mix plays silence and keeps what was asked.
    enum class Making { Now, OnAThread };
    Mixer(int sampleRate, MakeSounds make, Making making = Making::Now);
    ~Mixer() override;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    void Play(int effect) override;
    void SetAmbient(int drone) override { ambientWanted_.store(drone, std::memory_order_relaxed); }
    void SetVolume(float volume) override { volume_.store(volume, std::memory_order_relaxed); }
    void SetMuted(bool muted) override { muted_.store(muted, std::memory_order_relaxed); }

    // The audio thread: `frames` mono samples in -1..1.
    void Mix(float* out, int frames);

    // Valid once made: at once with Making::Now.
    const std::vector<float>& EffectSamples(int effect) const { return bank_.effects[effect]; }
    const std::vector<float>& AmbientSamples(int drone) const { return bank_.drones[drone]; }
    bool Made() const { return made_.load(std::memory_order_acquire); }

private:
    struct Voice {
        const std::vector<float>* samples = nullptr;
        size_t at = 0;
    };
    struct Loop {
        int type = -1;
        size_t at = 0;
        float Next(const Mixer& m);
    };

    void Make();
    void TakeRequests();
    void Start(int effect);

    int sampleRate_;
    MakeSounds make_;
    SoundBank bank_;
    std::atomic<bool> made_ = false;
    std::thread maker_;

    // Game thread to audio thread.
    std::array<int, kRequests> requests_{};
    std::atomic<size_t> requested_ = 0;
    std::atomic<size_t> taken_ = 0;
    std::atomic<int> ambientWanted_ = -1;
    std::atomic<float> volume_ = 1;
    std::atomic<bool> muted_ = false;

    // The audio thread's own.
    std::array<Voice, kVoices> voices_{};
    Loop ambient_;
    Loop fading_;     // the drone crossfaded away
    float fade_ = 1;  // how far the crossfade is, 0..1
    float gain_ = 0;
};

}  // namespace platform
