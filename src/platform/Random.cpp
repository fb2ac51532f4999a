#include "platform/Random.h"

#include <cmath>

namespace platform {

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
}  // namespace

SeededRandom::SeededRandom(uint64_t seed) {
    uint64_t x = seed;
    uint64_t a = SplitMix(x), b = SplitMix(x);
    s_[0] = static_cast<uint32_t>(a);
    s_[1] = static_cast<uint32_t>(a >> 32);
    s_[2] = static_cast<uint32_t>(b);
    s_[3] = static_cast<uint32_t>(b >> 32);
}

uint32_t SeededRandom::NextU32() {
    const uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

int32_t SeededRandom::Range(int32_t a, int32_t b) {
    if (b <= a) return a;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    // Rejection sampling keeps every value equally likely.
    const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t r;
    do r = NextU32();
    while (r >= limit);
    return static_cast<int32_t>(a + static_cast<int64_t>(r % span));
}

float SeededRandom::Range(float a, float b) {
    // 24 bits over [0, 2^24] inclusive, so both ends can come out.
    uint32_t r;
    do r = NextU32() >> 7;  // 0 .. 2^25-1
    while (r > (1u << 24));
    const float t = static_cast<float>(r) / static_cast<float>(1u << 24);
    if (t >= 1.0f) return b;
    return a + (b - a) * t;
}

ScriptedRandom::ScriptedRandom(Failure onFailure) : onFailure_(std::move(onFailure)) {}

ScriptedRandom& ScriptedRandom::Int(int32_t v) {
    queue_.emplace_back(v);
    return *this;
}

ScriptedRandom& ScriptedRandom::Real(float v) {
    queue_.emplace_back(v);
    return *this;
}

int32_t ScriptedRandom::Range(int32_t a, int32_t b) {
    const std::string draw = "int " + std::to_string(a) + ".." + std::to_string(b - 1);
    if (queue_.empty() || !std::holds_alternative<int32_t>(queue_.front())) {
        onFailure_("unexpected draw " + draw + " after: " + history_);
        return a;
    }
    const int32_t v = std::get<int32_t>(queue_.front());
    queue_.pop_front();
    history_ += draw + " -> " + std::to_string(v) + "; ";
    const bool inRange = b <= a ? v == a : (v >= a && v < b);
    if (!inRange) {
        onFailure_("scripted " + std::to_string(v) + " outside " + draw);
        return a;
    }
    return v;
}

float ScriptedRandom::Range(float a, float b) {
    const std::string draw = "real " + std::to_string(a) + ".." + std::to_string(b);
    if (queue_.empty() || !std::holds_alternative<float>(queue_.front())) {
        onFailure_("unexpected draw " + draw + " after: " + history_);
        return a;
    }
    const float v = std::get<float>(queue_.front());
    queue_.pop_front();
    history_ += draw + " -> " + std::to_string(v) + "; ";
    const float lo = std::fmin(a, b), hi = std::fmax(a, b);
    if (!(v >= lo && v <= hi)) {
        onFailure_("scripted " + std::to_string(v) + " outside " + draw);
        return a;
    }
    return v;
}

}  // namespace platform
