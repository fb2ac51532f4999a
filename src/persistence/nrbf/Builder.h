#pragma once
// A new document holding one class record, from named, typed values, laid out and
// numbered as the .NET binary formatter writes it: root id 1, the library as id 2, the
// class record with member names and types, primitives inline, each new string as a string
// record and a repeated one as a reference, arrays as references to records that follow
// the root in member order. Ids are counted as that formatter counts them: a reference to
// a string written before uses up an id too, unless it repeats the string just before.
//
//   std::string bytes = nrbf::ClassBuilder("Route", library)
//                           .Int32("Steps", 3).Single("Weight", 10.5f)
//                           .Int32Array("Stops", stops)
//                           .Bytes();
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "persistence/nrbf/Document.h"

namespace nrbf {

// A two-dimensional bool array in row order; cells[r * cols + c].
struct BoolGrid {
    int32_t rows = 0;
    int32_t cols = 0;
    std::vector<bool> cells;

    bool operator==(const BoolGrid&) const = default;
};

class ClassBuilder {
public:
    ClassBuilder(std::string_view className, std::string_view libraryName);

    ClassBuilder& Int32(std::string_view name, int32_t v);
    ClassBuilder& Single(std::string_view name, float v);
    ClassBuilder& Boolean(std::string_view name, bool v);
    // A null string is written as a null record.
    ClassBuilder& String(std::string_view name, std::optional<std::string> v);
    ClassBuilder& Int32Array(std::string_view name, std::span<const int32_t> v);
    ClassBuilder& SingleArray(std::string_view name, std::span<const float> v);
    ClassBuilder& BooleanArray(std::string_view name, std::span<const bool> v);
    ClassBuilder& BooleanArray(std::string_view name, const std::vector<bool>& v);
    // Null elements are written as runs of nulls.
    ClassBuilder& StringArray(std::string_view name, std::vector<std::optional<std::string>> v);
    ClassBuilder& StringArray(std::string_view name, std::span<const std::string> v);
    // Member type "System.Boolean[,]": a rectangular array of rank 2.
    ClassBuilder& Boolean2D(std::string_view name, const BoolGrid& v);

    // The stream, as Write would give it for the document.
    std::string Bytes() const&;
    std::string Bytes() &&;
    Document Build() const;

private:
    void Member(std::string_view name, BinaryType type);
    void PrimitiveValue(PrimitiveType type, const void* bits);
    // A string record, or a reference to the same string written before.
    void StringValue(std::string&& s, std::string& out);
    int32_t ArrayValue();
    void StringsRecord(int32_t id, std::vector<std::optional<std::string>>& elements, std::string& out);

    // The parts of the stream are written as members come; only the elements of string
    // arrays wait, because their strings are numbered after every member's.
    std::string className_;
    std::string libraryName_;
    int32_t count_ = 0;
    std::string names_;   // member names
    std::string types_;   // binary types
    std::string infos_;   // additional type infos
    std::string values_;  // member values
    std::string arrays_;  // array records after the root, string arrays' elements left out
    struct Strings {
        size_t at;  // where in arrays_ the record goes
        int32_t id;
        std::vector<std::optional<std::string>> elements;
    };
    std::vector<Strings> strings_;
    int32_t nextId_;
    std::unordered_map<std::string, int32_t> written_;  // strings written, for references
    int32_t previous_ = 0;                              // the string looked up last; 0 after an array
};

}  // namespace nrbf
