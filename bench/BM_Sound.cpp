// What sound costs: making every effect and drone at start-up, and one audio block of 1024
// samples mixed with every voice busy and the drones crossfading. At 44.1 kHz a block must
// be mixed in well under its 23 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/Synth.h"
#include "platform/Mixer.h"

namespace {

void BM_SynthesiseAll(benchmark::State& state) {
    for (auto _ : state) {
        platform::Mixer mixer(synth::kSampleRate, synth::MakeSounds);
        benchmark::DoNotOptimize(mixer);
    }
}
BENCHMARK(BM_SynthesiseAll)->Unit(benchmark::kMillisecond);

void BM_MixBlock(benchmark::State& state) {
    platform::Mixer mixer(synth::kSampleRate, synth::MakeSounds);
    std::vector<float> block(1024);
    int floor = 0;
    for (auto _ : state) {
        for (int v = 0; v < platform::Mixer::kVoices; ++v) mixer.Play(v);
        mixer.SetAmbient(floor++ % synth::kAmbientTypes);
        mixer.Mix(block.data(), static_cast<int>(block.size()));
        benchmark::DoNotOptimize(block.data());
    }
}
BENCHMARK(BM_MixBlock)->Unit(benchmark::kMicrosecond);

}  // namespace
