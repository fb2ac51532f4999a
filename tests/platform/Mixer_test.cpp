// The mixer: effects as made, volume and mute heard within a few milliseconds, drones
// crossfaded when the floor changes, and a flood of requests kept inside full scale.
#include "platform/Mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "app/Synth.h"
#include "game/Sounds.h"

namespace {

using platform::Mixer;

constexpr int kRate = 8000;  // small buffers, the same sounds

class MixerTest : public ::testing::Test {
protected:
    std::vector<float> Mix(int frames) {
        std::vector<float> out(static_cast<size_t>(frames));
        m.Mix(out.data(), frames);
        return out;
    }
    // Lets the volume settle.
    void Settle() { Mix(static_cast<int>(Mixer::kGainSeconds * kRate) + 1); }
    static float Peak(const std::vector<float>& s) {
        float most = 0;
        for (float v : s) most = std::max(most, std::abs(v));
        return most;
    }

    Mixer m{kRate, synth::MakeSounds};
};

TEST_F(MixerTest, AnEffectPlaysAsMadeAtTheVolumeAndThenStops) {
    for (float volume : {1.0f, 0.5f}) {
        SCOPED_TRACE(volume);
        m.SetVolume(volume);
        Settle();
        m.Play(sfx::kCoin);
        const std::vector<float>& coin = m.EffectSamples(sfx::kCoin);
        const std::vector<float> out = Mix(static_cast<int>(coin.size()) + 100);
        for (size_t i = 0; i < coin.size(); ++i) ASSERT_FLOAT_EQ(out[i], coin[i] * volume) << i;
        EXPECT_EQ(Peak({out.begin() + static_cast<long>(coin.size()), out.end()}), 0.0f);
    }
}

// Made on a thread of their own, the sounds keep what was asked until they are ready; then
// the effect plays from its start, and the same as sounds made at once.
TEST(Mixer, SoundsMadeOnAThreadPlayWhatWasAskedOnceMade) {
    Mixer made{kRate, synth::MakeSounds};
    Mixer later{kRate, synth::MakeSounds, Mixer::Making::OnAThread};
    later.Play(sfx::kCoin);
    std::vector<float> out(static_cast<size_t>(kRate));
    for (int i = 0; i < 1000 && !later.Made(); ++i) {
        later.Mix(out.data(), 16);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(later.Made());
    EXPECT_EQ(later.EffectSamples(sfx::kCoin), made.EffectSamples(sfx::kCoin));
    made.Play(sfx::kCoin);
    std::vector<float> expected(out.size());
    made.Mix(expected.data(), kRate);
    later.Mix(out.data(), kRate);
    EXPECT_EQ(out, expected);
}

TEST_F(MixerTest, MuteSilencesEffectsAndDroneAndUnmuteBringsThemBack) {
    m.SetAmbient(0);
    Settle();
    m.Play(sfx::kEvolution);
    Mix(100);
    m.SetMuted(true);
    Settle();
    m.Play(sfx::kWin);
    EXPECT_EQ(Peak(Mix(kRate / 2)), 0.0f);
    m.SetMuted(false);
    Settle();
    EXPECT_GT(Peak(Mix(kRate / 10)), 0.0f);
}

TEST_F(MixerTest, MutingFadesOutOverMillisecondsNotAtOnce) {
    m.SetAmbient(3);
    Settle();
    Mix(kRate / 3);
    const float before = Mix(1)[0];
    m.SetMuted(true);
    const std::vector<float> out = Mix(static_cast<int>(Mixer::kGainSeconds * kRate) + 2);
    EXPECT_LT(std::abs(out[0] - before), 0.02f) << "a cut would click";
    EXPECT_NE(out[0], 0.0f);
    EXPECT_EQ(out.back(), 0.0f);
}

TEST_F(MixerTest, TheDroneCrossfadesToTheNewFloorsAndLoops) {
    const int fade = static_cast<int>(Mixer::kCrossfadeSeconds * kRate);
    m.SetAmbient(4);
    Settle();
    Mix(kRate);
    m.SetAmbient(7);
    const std::vector<float> out = Mix(fade + 2 * kRate);
    const std::vector<float>& water = m.AmbientSamples(4);
    const std::vector<float>& empty = m.AmbientSamples(7);
    float step = 0;
    for (size_t i = 1; i < out.size(); ++i) step = std::max(step, std::abs(out[i] - out[i - 1]));
    EXPECT_LT(step, 0.05f) << "no jump at the change";
    // After the fade only the new drone is heard, from its start.
    for (int i = fade + 1; i < fade + 2 * kRate; ++i)
        ASSERT_FLOAT_EQ(out[i], empty[static_cast<size_t>(i) % empty.size()]) << i;
    EXPECT_NE(water, empty);

    m.SetAmbient(-1);
    Mix(fade + 1);
    EXPECT_EQ(Peak(Mix(kRate / 10)), 0.0f);
}

TEST_F(MixerTest, AFloodOfEffectsStaysInsideFullScale) {
    Settle();
    for (int i = 0; i < 100; ++i) m.Play(i % 2 ? sfx::kHit : sfx::kWin);
    const std::vector<float> out = Mix(kRate);
    EXPECT_GT(Peak(out), 0.5f);
    EXPECT_LE(Peak(out), 1.0f);
    // The voices free again: a later effect alone is heard as made.
    Mix(kRate);
    m.Play(sfx::kButton);
    const std::vector<float>& button = m.EffectSamples(sfx::kButton);
    const std::vector<float> later = Mix(static_cast<int>(button.size()));
    for (size_t i = 0; i < button.size(); ++i) ASSERT_FLOAT_EQ(later[i], button[i]) << i;
}

TEST_F(MixerTest, NumbersTheBankDoesNotHoldAreSilence) {
    Settle();
    for (int effect : {-1, sfx::kEffects, 1000}) m.Play(effect);
    m.SetAmbient(1000);
    EXPECT_EQ(Peak(Mix(kRate / 10)), 0.0f);
}

}  // namespace
