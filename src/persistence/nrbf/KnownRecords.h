#pragma once
// The game's two records: the profile in PlayerData.dat and the run save in
// MySaveData.dat, with their class names and their members in file order.
#include <span>
#include <string_view>

#include "persistence/nrbf/Document.h"

namespace nrbf {

enum class MemberKind { Int32, Single, Boolean, String, Int32Array, SingleArray, BooleanArray, StringArray, Boolean2D };

struct KnownMember {
    std::string_view name;
    MemberKind kind;
};

struct KnownRecord {
    std::string_view className;
    std::span<const KnownMember> members;
};

const KnownRecord& ProfileRecord();  // "APlayer+PlayerData", 14 members
const KnownRecord& RunSaveRecord();  // "SaveData", 73 members

const char* Name(MemberKind kind);  // "Int32", "Int32[]", "Boolean[,]"
// How the binary formatter declares a member of this kind.
MemberType DeclaredType(MemberKind kind);

// The root is one of the two records, with exactly its members, in order, each of its
// type (a string or an array may be null); gives which record it is.
Result<const KnownRecord*> CheckKnownRecord(const Document& doc);

}  // namespace nrbf
