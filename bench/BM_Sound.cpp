// What sound costs: making every effect and drone at start-up, and one audio block of 1024
// samples mixed with every voice busy and the drones crossfading. At 44.1 kHz a block must
// be mixed in well under its 23 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/Mixer.h"
#include "platform/Synth.h"

namespace {

void BM_SynthesiseAll(benchmark::State& state) {
    for (auto _ : state) {
        platform::Mixer mixer(platform::kSampleRate);
        benchmark::DoNotOptimize(mixer);
    }
}
BENCHMARK(BM_SynthesiseAll)->Unit(benchmark::kMillisecond);

void BM_MixBlock(benchmark::State& state) {
    platform::Mixer mixer(platform::kSampleRate);
    std::vector<float> block(1024);
    int floor = 0;
    for (auto _ : state) {
        for (int v = 0; v < platform::Mixer::kVoices; ++v) mixer.Play(static_cast<platform::Effect>(v));
        mixer.SetAmbient(floor++ % platform::kAmbientTypes);
        mixer.Mix(block.data(), static_cast<int>(block.size()));
        benchmark::DoNotOptimize(block.data());
    }
}
BENCHMARK(BM_MixBlock)->Unit(benchmark::kMicrosecond);

}  // namespace
