#pragma once
// The game's two draws. Range(int a, int b) gives a..b-1 (a when b <= a);
// Range(float a, float b) gives a value in [a, b], both ends possible.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <variant>

namespace platform {

class Random {
public:
    virtual ~Random() = default;
    virtual int32_t Range(int32_t a, int32_t b) = 0;
    virtual float Range(float a, float b) = 0;
};

// A seeded generator of our own (xoshiro128**), so one seed gives one game on every
// platform and standard library.
class SeededRandom : public Random {
public:
    explicit SeededRandom(uint64_t seed);
    int32_t Range(int32_t a, int32_t b) override;
    float Range(float a, float b) override;
    uint32_t NextU32();

private:
    uint32_t s_[4];
};

// Returns queued values in order. A draw with nothing queued, of the wrong kind, or
// outside its range is reported through the failure callback and answered with `a`.
class ScriptedRandom : public Random {
public:
    using Failure = std::function<void(const std::string&)>;
    explicit ScriptedRandom(Failure onFailure);

    ScriptedRandom& Int(int32_t v);
    ScriptedRandom& Real(float v);
    int32_t Range(int32_t a, int32_t b) override;
    float Range(float a, float b) override;
    size_t Pending() const { return queue_.size(); }
    // Draws made so far, as text ("int 0..99 -> 5"), for failure messages.
    const std::string& History() const { return history_; }

private:
    std::deque<std::variant<int32_t, float>> queue_;
    Failure onFailure_;
    std::string history_;
};

}  // namespace platform
