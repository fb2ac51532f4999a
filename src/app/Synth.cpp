#include "app/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "game/Sounds.h"

namespace synth {

namespace {

enum class Wave { Square, Triangle, Noise };

struct Note {
    Wave wave;
    float from;  // Hz; for noise, how much of each new value gets through (1: bright, small: dull)
    float to;
    float start;  // seconds
    float length;
    float level = 1;
    float duty = 0.5f;  // of a square
};

struct Recipe {
    std::vector<Note> notes;
    float peak;  // how loud the effect is at its loudest
};

constexpr float kTail = 0.03f;  // silence after the last note

// A cheap noise of our own: sounds never draw from the game's random source.
struct Noise {
    uint32_t state;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1;
    }
};

float Square(double phase, float duty) { return phase - std::floor(phase) < duty ? 1.0f : -1.0f; }
float Triangle(double phase) {
    const double p = phase - std::floor(phase);
    return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
}

// A short attack, then a fall to nothing at the note's end.
float Envelope(float t, float length) {
    const float attack = std::min(0.005f, length / 4);
    if (t < attack) return t / attack;
    const float left = 1 - (t - attack) / (length - attack);
    return left * left;
}

void Render(const Note& n, std::vector<float>& out, int sampleRate, uint32_t seed) {
    const int first = static_cast<int>(n.start * sampleRate);
    const int count = static_cast<int>(n.length * sampleRate);
    double phase = 0;
    Noise noise{seed};
    float held = 0;
    for (int i = 0; i < count && first + i < static_cast<int>(out.size()); ++i) {
        const float t = static_cast<float>(i) / sampleRate;
        const float f = n.from + (n.to - n.from) * t / n.length;
        float v;
        if (n.wave == Wave::Noise) {
            held += (noise.Next() - held) * f;
            v = held;
        } else {
            v = n.wave == Wave::Square ? Square(phase, n.duty) : Triangle(phase);
            phase += f / sampleRate;
        }
        out[first + i] += v * n.level * Envelope(t, n.length);
    }
}

void Normalise(std::vector<float>& out, float peak) {
    float most = 0;
    for (float v : out) most = std::max(most, std::abs(v));
    if (most > 0)
        for (float& v : out) v *= peak / most;
}

constexpr float kC4 = 261.63f, kE4b = 311.13f, kG4 = 392.0f, kA4 = 440.0f, kC5s = 554.37f, kC5 = 523.25f, kE5 = 659.26f,
                kG5 = 783.99f, kB5 = 987.77f, kC6 = 1046.5f, kE6 = 1318.5f, kG6 = 1568.0f, kB6 = 1975.5f, kE7 = 2637.0f;

Recipe RecipeOf(int effect) {
    using enum Wave;
    switch (effect) {
        case sfx::kStep: return {{{Noise, 0.12f, 0.05f, 0, 0.06f}, {Triangle, 95, 60, 0, 0.05f, 0.6f}}, 0.22f};
        case sfx::kHit: return {{{Noise, 0.6f, 0.2f, 0, 0.14f}, {Square, 220, 70, 0, 0.12f, 0.7f}}, 0.6f};
        case sfx::kWin:
            return {{{Square, kC5, kC5, 0, 0.09f, 1, 0.25f},
                     {Square, kE5, kE5, 0.08f, 0.09f, 1, 0.25f},
                     {Square, kG5, kG5, 0.16f, 0.09f, 1, 0.25f},
                     {Square, kC6, kC6, 0.24f, 0.25f, 1, 0.25f},
                     {Triangle, kC4, kC4, 0, 0.5f, 0.8f}},
                    0.5f};
        case sfx::kLoss:
            return {{{Triangle, kG4, kG4, 0, 0.2f},
                     {Triangle, kE4b, kE4b, 0.18f, 0.2f},
                     {Triangle, kC4, 220, 0.36f, 0.45f},
                     {Square, kC4 / 2, 110 / 2.0f, 0.36f, 0.45f, 0.3f}},
                    0.55f};
        case sfx::kCoin:
            return {{{Square, kB5, kB5, 0, 0.07f, 1, 0.25f}, {Square, kE6, kE6, 0.07f, 0.3f, 1, 0.25f}}, 0.4f};
        case sfx::kSkillStar:
            return {{{Triangle, kE6, kE6, 0, 0.12f},
                     {Triangle, kG6, kG6, 0.06f, 0.12f},
                     {Triangle, kB6, kB6, 0.12f, 0.12f},
                     {Triangle, kE7, kE7, 0.18f, 0.3f},
                     {Square, kE5, kE5, 0, 0.35f, 0.2f, 0.125f}},
                    0.45f};
        case sfx::kEvolution:
            return {{{Triangle, 220, 880, 0, 0.5f},
                     {Square, kA4, kA4, 0.1f, 0.12f, 0.6f, 0.125f},
                     {Square, kC5s, kC5s, 0.2f, 0.12f, 0.6f, 0.125f},
                     {Square, kE5, kE5, 0.3f, 0.12f, 0.6f, 0.125f},
                     {Square, 880, 880, 0.4f, 0.4f, 0.6f, 0.125f}},
                    0.55f};
        case sfx::kDescent:
            return {{{Square, 660, 110, 0, 0.5f, 0.5f},
                     {Triangle, 330, 55, 0, 0.65f},
                     {Noise, 0.05f, 0.02f, 0, 0.65f, 0.6f}},
                    0.5f};
        case sfx::kCard: return {{{Noise, 0.9f, 0.4f, 0, 0.07f}, {Square, 1200, 900, 0, 0.02f, 0.5f}}, 0.35f};
        case sfx::kButton: return {{{Square, 880, 880, 0, 0.03f}, {Square, 1320, 1320, 0.03f, 0.04f}}, 0.25f};
    }
    return {{}, 0};
}

// A drone: up to three partials (Hz), some square in the triangle, a bed of dull noise,
// and a slow swell, a whole number of times per loop.
struct Drone {
    float partials[3];
    float square;
    float noise;
    int swells;
};

// clang-format off
constexpr Drone kDrones[kAmbientTypes] = {
    /* kNormal */     {{55.0f, 82.5f, 0},        0.0f, 0.10f, 1},
    /* kDespair */    {{49.0f, 58.3f, 0},        0.1f, 0.15f, 2},
    /* kDeath */      {{41.2f, 58.3f, 0},        0.2f, 0.20f, 1},
    /* kSanctuary */  {{65.4f, 98.0f, 130.8f},   0.0f, 0.05f, 1},
    /* kWater */      {{55.0f, 110.0f, 0},       0.0f, 0.35f, 3},
    /* kCommanders */ {{46.2f, 69.3f, 92.5f},    0.3f, 0.10f, 4},
    /* kMushroom */   {{61.7f, 92.5f, 0},        0.1f, 0.10f, 6},
    /* kEmpty */      {{36.7f, 0, 0},            0.0f, 0.05f, 1},
    /* kEvolution */  {{73.4f, 110.0f, 146.8f},  0.1f, 0.08f, 2},
    /* kKnowledge */  {{87.3f, 130.8f, 0},       0.0f, 0.06f, 1},
    /* kEvil */       {{43.7f, 61.7f, 0},        0.4f, 0.12f, 3},
};
// clang-format on

constexpr float kDronePeak = 0.12f;

}  // namespace

std::vector<float> SynthEffect(int effect, int sampleRate) {
    const Recipe r = RecipeOf(effect);
    float end = 0;
    for (const Note& n : r.notes) end = std::max(end, n.start + n.length);
    std::vector<float> out(static_cast<size_t>((end + kTail) * sampleRate), 0.0f);
    uint32_t seed = 0x5EED + static_cast<uint32_t>(effect);
    for (const Note& n : r.notes) Render(n, out, sampleRate, seed++);
    Normalise(out, r.peak);
    return out;
}

std::vector<float> SynthAmbient(int stageType, int sampleRate) {
    if (stageType < 0 || stageType >= kAmbientTypes) return {};
    const Drone& d = kDrones[stageType];
    const int length = static_cast<int>(kAmbientSeconds * sampleRate);
    const int fade = sampleRate / 4;
    std::vector<float> out(static_cast<size_t>(length), 0.0f);

    // Noise made a little longer than the loop; its start is blended with what follows the
    // end, so the wrap joins values that followed each other.
    std::vector<float> bed(static_cast<size_t>(length + fade));
    Noise noise{0xD20E + static_cast<uint32_t>(stageType)};
    float held = 0;
    for (float& v : bed) v = held += (noise.Next() - held) * 0.02f;

    constexpr double kTau = 2 * std::numbers::pi;
    for (int i = 0; i < length; ++i) {
        const double at = static_cast<double>(i) / length;  // of the loop
        float v = 0;
        for (int k = 0; k < 3; ++k) {
            const float f = d.partials[k];
            if (f <= 0) continue;
            // Staggered starts: the squares' edges never all fall together at the wrap.
            const double phase = std::round(f * kAmbientSeconds) * at + 0.1 + 0.27 * k;
            v += (1 - d.square) * Triangle(phase) + d.square * 0.5f * Square(phase, 0.5f);
        }
        const float blend = i < fade ? static_cast<float>(i) / fade : 1;
        v += d.noise * 8 * (i < fade ? bed[i] * blend + bed[length + i] * (1 - blend) : bed[i]);
        const float swell = 0.75f + 0.25f * static_cast<float>(std::sin(kTau * d.swells * at));
        out[i] = v * swell;
    }
    Normalise(out, kDronePeak);
    return out;
}

platform::SoundBank MakeSounds(int sampleRate) {
    platform::SoundBank bank;
    for (int e = 0; e < sfx::kEffects; ++e) bank.effects.push_back(SynthEffect(e, sampleRate));
    for (int t = 0; t < kAmbientTypes; ++t) bank.drones.push_back(SynthAmbient(t, sampleRate));
    return bank;
}

}  // namespace synth
