// The sounds made in code: every effect short, inside full scale and ending in silence, no
// two alike; every drone quiet and looping without a click.
#include "app/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/Sounds.h"

namespace {

float Peak(const std::vector<float>& s) {
    float most = 0;
    for (float v : s) most = std::max(most, std::abs(v));
    return most;
}

float LargestStep(const std::vector<float>& s) {
    float most = 0;
    for (size_t i = 1; i < s.size(); ++i) most = std::max(most, std::abs(s[i] - s[i - 1]));
    return most;
}

TEST(Synth, EveryEffectIsShortInFullScaleAndEndsInSilence) {
    for (int rate : {synth::kSampleRate, 22050}) {
        for (int e = 0; e < sfx::kEffects; ++e) {
            SCOPED_TRACE(testing::Message() << "effect " << e << " at " << rate);
            const std::vector<float> s = synth::SynthEffect(e, rate);
            const float seconds = static_cast<float>(s.size()) / rate;
            EXPECT_GE(seconds, 0.05f);
            EXPECT_LE(seconds, 1.0f);
            EXPECT_GT(Peak(s), 0.1f);
            EXPECT_LT(Peak(s), 1.0f);
            const std::vector<float> end(s.end() - rate / 100, s.end());
            EXPECT_EQ(Peak(end), 0.0f) << "the last 10 ms";
        }
    }
}

TEST(Synth, NoTwoEffectsAreAlike) {
    std::vector<std::vector<float>> all;
    for (int e = 0; e < sfx::kEffects; ++e) all.push_back(synth::SynthEffect(e, synth::kSampleRate));
    for (size_t a = 0; a < all.size(); ++a)
        for (size_t b = a + 1; b < all.size(); ++b) EXPECT_NE(all[a], all[b]) << a << " and " << b;
}

TEST(Synth, DronesAreQuietDifferentAndLoopWithoutAClick) {
    const int rate = synth::kSampleRate;
    std::vector<std::vector<float>> all;
    for (int t = 0; t < synth::kAmbientTypes; ++t) {
        SCOPED_TRACE(t);
        const std::vector<float> s = synth::SynthAmbient(t, rate);
        ASSERT_EQ(s.size(), static_cast<size_t>(synth::kAmbientSeconds * rate));
        EXPECT_GT(Peak(s), 0.02f);
        EXPECT_LE(Peak(s), 0.2f) << "under every effect";
        // The wrap is no bigger a step than the drone takes inside its loop.
        EXPECT_LE(std::abs(s.front() - s.back()), LargestStep(s) + 1e-6f);
        for (const auto& other : all) EXPECT_NE(s, other);
        all.push_back(s);
    }
    EXPECT_TRUE(synth::SynthAmbient(-1, rate).empty());
    EXPECT_TRUE(synth::SynthAmbient(synth::kAmbientTypes, rate).empty());
}

}  // namespace
