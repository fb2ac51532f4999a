#pragma once
// Documents shaped like the game's two files, built from their member lists: the tests,
// the benchmarks and the fuzzer's seeds share them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "persistence/Records.h"
#include "persistence/nrbf/Builder.h"

namespace nrbf::samples {

// Any library name serves: the reader and the record check accept every one.
inline constexpr const char* kLibrary = "Drevan, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// Every member of `record` with a value that varies by position, so that no two
// members look alike; strings repeat on purpose, to bring in references.
template <class Value>
Document Filled(const records::Table<Value>& record) {
    ClassBuilder b{std::string(record.className), kLibrary};
    int32_t k = 0;
    for (const records::Member<Value>& m : record.members) {
        const std::string name(m.name);
        const int32_t n = m.length;
        ++k;
        using K = MemberKind;
        switch (m.kind) {
            case K::Int32: b.Int32(name, k * 7 - 30); break;
            case K::Single: b.Single(name, static_cast<float>(k) * 1.25f); break;
            case K::Boolean: b.Boolean(name, k % 2 == 0); break;
            case K::String: b.String(name, k % 2 ? "Drevan" : "Rat king"); break;
            case K::Int32Array: {
                std::vector<int32_t> v(static_cast<size_t>(n));
                for (int32_t i = 0; i < n; ++i) v[static_cast<size_t>(i)] = (i * k) % 11;
                b.Int32Array(name, v);
                break;
            }
            case K::SingleArray: {
                std::vector<float> v(static_cast<size_t>(n));
                for (int32_t i = 0; i < n; ++i)
                    v[static_cast<size_t>(i)] = static_cast<float>(i) * 0.5f + static_cast<float>(k);
                b.SingleArray(name, v);
                break;
            }
            case K::BooleanArray: {
                std::vector<bool> v(static_cast<size_t>(n));
                for (int32_t i = 0; i < n; ++i) v[static_cast<size_t>(i)] = (i + k) % 3 == 0;
                b.BooleanArray(name, v);
                break;
            }
            case K::StringArray: {
                std::vector<std::optional<std::string>> v(static_cast<size_t>(n));
                for (int32_t i = 0; i < n; ++i)
                    if (i % 4 != 3) v[static_cast<size_t>(i)] = "Offer " + std::to_string(i % 3);
                b.StringArray(name, v);
                break;
            }
            case K::Boolean2D: {
                BoolGrid g{10, 5, std::vector<bool>(50)};
                for (size_t i = 0; i < g.cells.size(); ++i) g.cells[i] = i % 7 == 1;
                b.Boolean2D(name, g);
                break;
            }
        }
    }
    return b.Build();
}

inline Document RunSave() { return Filled(records::RunSave()); }
inline Document Profile() { return Filled(records::Profile()); }

// Many strings, string arrays and primitive arrays: about `megabytes` MB on the wire.
inline Document Large(int megabytes) {
    ClassBuilder b{"Archive", kLibrary};
    for (int part = 0; part < megabytes * 9; ++part) {
        const std::string p = std::to_string(part);
        std::vector<std::optional<std::string>> names(1000);
        for (size_t i = 0; i < names.size(); ++i)
            if (i % 50 != 49) names[i] = "entry " + p + "." + std::to_string(i) + " of the dungeon's long record";
        b.StringArray("Names" + p, names);
        b.Int32Array("Counts" + p, std::vector<int32_t>(8000, part));
        b.SingleArray("Powers" + p, std::vector<float>(8000, 0.5f));
        b.String("Title" + p, "part " + p);
    }
    return b.Build();
}

}  // namespace nrbf::samples
