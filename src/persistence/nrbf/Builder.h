#pragma once
// A new document holding one class record, from named, typed values, laid out as the
// .NET binary formatter writes it: root id 1, the library as id 2, the class record with
// member names and types, primitives inline, each new string as a string record and a
// repeated one as a reference, arrays as references to records that follow the root in
// member order.
//
//   nrbf::Document doc = nrbf::ClassBuilder("Route", library)
//                            .Int32("Steps", 3).Single("Weight", 10.5f)
//                            .Int32Array("Stops", stops)
//                            .Build();
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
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
    ClassBuilder(std::string className, std::string libraryName);

    ClassBuilder& Int32(std::string name, int32_t v);
    ClassBuilder& Single(std::string name, float v);
    ClassBuilder& Boolean(std::string name, bool v);
    ClassBuilder& String(std::string name, std::string v);
    ClassBuilder& Int32Array(std::string name, std::span<const int32_t> v);
    ClassBuilder& SingleArray(std::string name, std::span<const float> v);
    ClassBuilder& BooleanArray(std::string name, std::span<const bool> v);
    ClassBuilder& BooleanArray(std::string name, const std::vector<bool>& v);
    // Null elements are written as runs of nulls.
    ClassBuilder& StringArray(std::string name, std::vector<std::optional<std::string>> v);
    ClassBuilder& StringArray(std::string name, std::span<const std::string> v);
    // Member type "System.Boolean[,]": a rectangular array of rank 2.
    ClassBuilder& Boolean2D(std::string name, const BoolGrid& v);

    Document Build() const&;
    // Moves the members' names, texts and elements into the document.
    Document Build() &&;

private:
    struct Member {
        std::string name;
        MemberType type;
        nrbf::Primitive primitive;                        // primitives
        std::string text;                                 // String
        std::string raw;                                  // primitive arrays, as written
        int32_t rows = 0, cols = 0;                       // arrays: length; Boolean2D: both
        std::vector<std::optional<std::string>> strings;  // StringArray
    };
    Member& Add(std::string name, BinaryType type);
    Member& AddArray(std::string name, PrimitiveType element, std::string raw, int32_t length);

    std::string className_;
    std::string libraryName_;
    static constexpr size_t kMembersReserved = 80;
    std::vector<Member> members_;
};

}  // namespace nrbf
