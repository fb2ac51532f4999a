// The save format's speed: a run save is parsed at every start of the game scene and
// written after every round; large documents show the reader's throughput.
#include <benchmark/benchmark.h>

#include "../tests/persistence/nrbf/Samples.h"
#include "persistence/nrbf/Reader.h"
#include "persistence/nrbf/Writer.h"

namespace {

// Reads the stream once per iteration; reports the bytes read.
void ReadEach(benchmark::State& state, const std::string& bytes) {
    for (auto _ : state) {
        auto doc = nrbf::Read(bytes);
        if (!doc) state.SkipWithError(doc.error().c_str());
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}

void BM_NrbfParseRunSave(benchmark::State& state) { ReadEach(state, nrbf::Write(nrbf::samples::RunSave())); }
BENCHMARK(BM_NrbfParseRunSave);

void BM_NrbfWriteRunSave(benchmark::State& state) {
    const nrbf::Document doc = nrbf::samples::RunSave();
    size_t size = 0;
    for (auto _ : state) {
        std::string bytes = nrbf::Write(doc);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(size));
}
BENCHMARK(BM_NrbfWriteRunSave);

void BM_NrbfReadLarge(benchmark::State& state) {
    ReadEach(state, nrbf::Write(nrbf::samples::Large(static_cast<int>(state.range(0)))));
}
BENCHMARK(BM_NrbfReadLarge)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
