#include "platform/Mixer.h"

#include <algorithm>

namespace platform {

Mixer::Mixer(int sampleRate, MakeSounds make, Making making) : sampleRate_(sampleRate), make_(make) {
    if (making == Making::Now) Make();
    else maker_ = std::thread([this] { Make(); });
}

Mixer::~Mixer() {
    if (maker_.joinable()) maker_.join();
}

void Mixer::Make() {
    bank_ = make_(sampleRate_);
    made_.store(true, std::memory_order_release);
}

void Mixer::Play(int effect) {
    const size_t at = requested_.load(std::memory_order_relaxed);
    if (at - taken_.load(std::memory_order_acquire) >= kRequests) return;  // the audio has stalled
    requests_[at % kRequests] = effect;
    requested_.store(at + 1, std::memory_order_release);
}

void Mixer::TakeRequests() {
    const size_t until = requested_.load(std::memory_order_acquire);
    size_t at = taken_.load(std::memory_order_relaxed);
    for (; at < until; ++at) Start(requests_[at % kRequests]);
    taken_.store(at, std::memory_order_release);

    const int wanted = ambientWanted_.load(std::memory_order_relaxed);
    if (wanted != ambient_.type) {
        // Mid-crossfade the louder of the two fades out.
        if (fade_ >= 0.5f || fading_.type < 0) fading_ = ambient_;
        ambient_ = {wanted >= 0 && wanted < static_cast<int>(bank_.drones.size()) ? wanted : -1, 0};
        fade_ = 0;
    }
}

void Mixer::Start(int effect) {
    if (effect < 0 || effect >= static_cast<int>(bank_.effects.size())) return;
    // A free voice, or else the one furthest through its effect.
    Voice* chosen = &voices_[0];
    for (Voice& v : voices_) {
        if (!v.samples) {
            chosen = &v;
            break;
        }
        if (v.at > chosen->at) chosen = &v;
    }
    *chosen = {&bank_.effects[effect], 0};
}

float Mixer::Loop::Next(const Mixer& m) {
    if (type < 0) return 0;
    const std::vector<float>& s = m.bank_.drones[type];
    const float v = s[at];
    at = at + 1 == s.size() ? 0 : at + 1;
    return v;
}

void Mixer::Mix(float* out, int frames) {
    if (!Made()) {
        std::fill(out, out + frames, 0.0f);
        return;
    }
    TakeRequests();
    const float target = muted_.load(std::memory_order_relaxed) ? 0 : std::clamp(volume_.load(), 0.0f, 1.0f);
    const float gainStep = 1 / (kGainSeconds * sampleRate_);
    const float fadeStep = 1 / (kCrossfadeSeconds * sampleRate_);
    for (int i = 0; i < frames; ++i) {
        float v = 0;
        for (Voice& voice : voices_) {
            if (!voice.samples) continue;
            v += (*voice.samples)[voice.at++];
            if (voice.at == voice.samples->size()) voice = {};
        }
        if (fade_ < 1) {
            fade_ = std::min(1.0f, fade_ + fadeStep);
            v += ambient_.Next(*this) * fade_ + fading_.Next(*this) * (1 - fade_);
            if (fade_ == 1) fading_ = {};
        } else {
            v += ambient_.Next(*this);
        }
        gain_ = gain_ < target ? std::min(target, gain_ + gainStep) : std::max(target, gain_ - gainStep);
        out[i] = std::clamp(v * gain_, -1.0f, 1.0f);
    }
}

}  // namespace platform
