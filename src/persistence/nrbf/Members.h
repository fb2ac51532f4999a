#pragma once
// A class record's members by name, read as the types the caller expects, so that a file
// from another version of its writer still loads: a missing member gives the fallback,
// members the caller does not ask for are never looked at, and a member of another type is
// an error. A null string or array reads as missing. Arrays may be stored as any array
// record of the right element type and rank.
//
//   auto root = nrbf::Members::Root(doc);              // Result<Members>
//   auto steps = root->Int32("Steps");                 // Result<int32_t>
//   if (root->Has("Stops")) stops = *root->Int32Array("Stops");
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/nrbf/Builder.h"
#include "persistence/nrbf/Document.h"

namespace nrbf {

// String arrays longer than this are refused: runs of nulls make them cheap to claim.
inline constexpr int64_t kMaxStringArray = 1 << 16;

// The kinds of value Members reads, one for each of its reading operations.
enum class MemberKind { Int32, Single, Boolean, String, Int32Array, SingleArray, BooleanArray, StringArray, Boolean2D };

const char* Name(MemberKind kind);  // "Int32", "Int32[]", "Boolean[,]"
// How the binary formatter declares a member of this kind.
MemberType DeclaredType(MemberKind kind);
// The member type is the one a member of this kind is declared with.
bool IsDeclaredAs(const MemberType& type, MemberKind kind);
// A member type for messages: "Primitive Int32", "SystemClass System.Boolean[,]".
std::string Describe(const MemberType& type);
// An error naming an array that holds itself, directly or through other arrays: no game
// file has one, and a reader following elements would never come back from it.
Status CheckNoArrayHoldsItself(const Document& doc);

class Members {
public:
    Members(const Document& doc, const Record& classRecord);
    // The document's root object, which must be a class record.
    static Result<Members> Root(const Document& doc);

    const std::string& ClassName() const { return Layout().name; }
    const ClassLayout& Layout() const { return doc_->LayoutOf(*record_); }
    // The member's value, or null when the record has no member of that name.
    const Value* Find(std::string_view name) const;
    // The member is there and not null.
    bool Has(std::string_view name) const;
    // What a value holds, for messages: "Int32", "null", "a string", "an Int32 array".
    std::string Describe(const Value& v) const;

    Result<int32_t> Int32(std::string_view name, int32_t fallback = 0) const;
    Result<float> Single(std::string_view name, float fallback = 0) const;
    Result<bool> Boolean(std::string_view name, bool fallback = false) const;
    Result<std::string> String(std::string_view name, std::string fallback = {}) const;
    Result<std::vector<int32_t>> Int32Array(std::string_view name, std::vector<int32_t> fallback = {}) const;
    Result<std::vector<float>> SingleArray(std::string_view name, std::vector<float> fallback = {}) const;
    Result<std::vector<bool>> BooleanArray(std::string_view name, std::vector<bool> fallback = {}) const;
    Result<std::vector<std::optional<std::string>>> StringArray(
        std::string_view name, std::vector<std::optional<std::string>> fallback = {}) const;
    Result<BoolGrid> Boolean2D(std::string_view name, BoolGrid fallback = {}) const;
    // The member reads as `kind` (or is missing); the error of that reading operation otherwise.
    Status ReadsAs(std::string_view name, MemberKind kind) const;

private:
    // The record a value stands for, when it is a record in place or a reference.
    const Record* Target(const Value& v) const;
    // Null when the member is missing or null; an error when it is not a primitive
    // array of `type` with `rank` dimensions.
    Result<const ArrayPart*> ArrayOf(std::string_view name, PrimitiveType type, size_t rank) const;
    platform::Error WrongType(std::string_view name, const Value& v, const std::string& expected) const;

    const Document* doc_;
    const Record* record_;
    mutable size_t next_ = 0;  // members are mostly read in their own order
};

}  // namespace nrbf
