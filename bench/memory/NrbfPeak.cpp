// The save reader's memory: the most it holds at once while reading a stream, per byte of
// that stream, for streams shaped to cost it the most per byte; and the same for
// drevan-save dump, which then writes the document out as JSON. Every allocation of this
// program is counted, so the figure is the reader's whole footprint, the document included.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <new>

#include "../tests/persistence/nrbf/Bytes.h"
#include "../tests/persistence/nrbf/Samples.h"
#include "persistence/nrbf/Json.h"
#include "persistence/nrbf/Reader.h"
#include "persistence/nrbf/Writer.h"

namespace {
size_t live = 0;
size_t peak = 0;
}  // namespace

void* operator new(size_t n) {
    void* p = std::malloc(std::max<size_t>(n, 1));
    if (!p) throw std::bad_alloc();
    live += malloc_usable_size(p);
    peak = std::max(peak, live);
    return p;
}
void operator delete(void* p) noexcept {
    if (!p) return;
    live -= malloc_usable_size(p);
    std::free(p);
}
void operator delete(void* p, size_t) noexcept { operator delete(p); }

namespace {

using nrbf::test::Bytes;
using R = nrbf::RecordType;
using P = nrbf::PrimitiveType;
using B = nrbf::BinaryType;

constexpr int32_t kBytes = 8 << 20;

// An object array of `before`, then `element` repeated until the stream is kBytes long.
std::string ArrayOf(const std::string& before, const std::function<std::string(int32_t)>& element) {
    std::string body;
    int32_t n = 0;
    while (body.size() < static_cast<size_t>(kBytes)) body += element(n++);
    // What stands before the repeated elements is one element too.
    if (!before.empty()) ++n;
    return Bytes{}.Header().Code(R::ArraySingleObject).I32(1).I32(n).s + before + body + Bytes{}.End().s;
}

void Peak(benchmark::State& state, const std::string& bytes) {
    for (auto _ : state) {
        peak = live;
        const size_t before = live;
        auto doc = nrbf::Read(bytes);
        if (!doc) state.SkipWithError(doc.error().c_str());
        benchmark::DoNotOptimize(doc);
        state.counters["peak_per_byte"] = static_cast<double>(peak - before) / static_cast<double>(bytes.size());
        // drevan-save dump: the document, then its text written out as it is made.
        if (doc) nrbf::WriteJson(*doc, [](std::string_view piece) { benchmark::DoNotOptimize(piece.data()); });
        state.counters["dump_peak_per_byte"] = static_cast<double>(peak - before) / static_cast<double>(bytes.size());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}

void BM_NrbfPeakNullRecords(benchmark::State& state) {
    Peak(state, ArrayOf("", [](int32_t) { return Bytes{}.Null().s; }));
}
void BM_NrbfPeakNullRuns(benchmark::State& state) {
    Peak(state, ArrayOf("", [](int32_t) { return Bytes{}.Code(R::ObjectNullMultiple256).U8(1).s; }));
}
void BM_NrbfPeakReferences(benchmark::State& state) {
    Peak(state, ArrayOf(Bytes{}.Ref(1).s, [](int32_t) { return Bytes{}.Ref(1).s; }));
}
void BM_NrbfPeakEmptyStrings(benchmark::State& state) {
    Peak(state, ArrayOf("", [](int32_t i) { return Bytes{}.String(i + 2, "").s; }));
}
void BM_NrbfPeakEmptyArrays(benchmark::State& state) {
    Peak(state, ArrayOf("", [](int32_t i) {
             return Bytes{}.Code(R::ArraySinglePrimitive).I32(i + 2).I32(0).Code(P::Byte).s;
         }));
}
// One array of bytes: each a value of the document's text.
void BM_NrbfPeakByteArray(benchmark::State& state) {
    Peak(state, Bytes{}.Header().Code(R::ArraySinglePrimitive).I32(1).I32(kBytes).Code(P::Byte).s +
                    std::string(static_cast<size_t>(kBytes), '\x7f') + Bytes{}.End().s);
}
// One class of 1000 Boolean members, then objects repeating its layout: a byte a member.
void BM_NrbfPeakBooleanMembers(benchmark::State& state) {
    constexpr int32_t kMembers = 1000;
    Bytes layout;
    layout.Code(R::SystemClassWithMembersAndTypes).I32(2).Str("C").I32(kMembers);
    for (int32_t i = 0; i < kMembers; ++i) layout.Str("");
    for (int32_t i = 0; i < kMembers; ++i) layout.Code(B::Primitive);
    for (int32_t i = 0; i < kMembers; ++i) layout.Code(P::Boolean);
    layout.Raw(std::string(kMembers, '\0'));
    Peak(state, ArrayOf(layout.s, [](int32_t i) {
             return Bytes{}.Code(R::ClassWithId).I32(-3 - i).I32(2).Raw(std::string(kMembers, '\1')).s;
         }));
}
// Classes of their own, each naming its members anew: a name and a null a member.
void BM_NrbfPeakMemberNames(benchmark::State& state) {
    Peak(state, ArrayOf("", [](int32_t i) {
             Bytes b;
             b.Code(R::SystemClassWithMembers).I32(-2 - i).Str("C").I32(100);
             for (int k = 0; k < 100; ++k) b.Str("");
             for (int k = 0; k < 100; ++k) b.Null();
             return b.s;
         }));
}
// A class claiming as many members as the stream has bytes left, then a first name longer
// than the stream: the claim costs nothing, and the stream is refused.
void BM_NrbfPeakClaimedMembers(benchmark::State& state) {
    std::string bytes = Bytes{}.Header().Code(R::SystemClassWithMembers).I32(1).Str("C").I32(kBytes).s;
    bytes += "\xFF\xFF\xFF\xFF\x07";
    bytes.append(static_cast<size_t>(kBytes), '\0');
    for (auto _ : state) {
        peak = live;
        const size_t before = live;
        auto doc = nrbf::Read(bytes);
        if (doc) state.SkipWithError("a name longer than the stream was read");
        benchmark::DoNotOptimize(doc);
        state.counters["peak_per_byte"] = static_cast<double>(peak - before) / static_cast<double>(bytes.size());
    }
}
void BM_NrbfPeakRunSave(benchmark::State& state) { Peak(state, nrbf::Write(nrbf::samples::RunSave())); }

BENCHMARK(BM_NrbfPeakNullRecords)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NrbfPeakNullRuns)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NrbfPeakReferences)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NrbfPeakEmptyStrings)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NrbfPeakEmptyArrays)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NrbfPeakByteArray)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NrbfPeakBooleanMembers)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NrbfPeakMemberNames)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NrbfPeakClaimedMembers)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NrbfPeakRunSave)->Iterations(1);

}  // namespace
