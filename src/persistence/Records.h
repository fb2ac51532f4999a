#pragma once
// The game's two stored records, each described once by a table of its members in file
// order: the name, the kind of value, the array length the game fixes (0 for the other
// members) and where the value lives. Reading and writing the profile, drevan-save check
// and the simulator's trace all walk these tables.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "persistence/APlayer.h"
#include "persistence/SaveSerial.h"
#include "persistence/nrbf/Builder.h"
#include "persistence/nrbf/Members.h"

struct ProfileState;

namespace records {

// A value's field itself; an array's elements; a grid's rows of five; a hand that grows. A
// stored string may be null, as another writer may leave it; the game's own field is a text.
using Slot = std::variant<int32_t*, float*, bool*, std::string*, std::optional<std::string>*, std::span<int32_t>,
                          std::span<float>, std::span<bool>, std::span<std::optional<std::string>>,
                          std::span<std::array<bool, 5>>, std::vector<int32_t>*>;

// Where a Data keeps a member's value, with the kind and length its field has.
template <class Data>
struct Place {
    Slot (*at)(Data&) = nullptr;
    nrbf::MemberKind kind{};
    int32_t length = 0;
};

// The profile keeps each member twice: in the stored record and in its own field.
struct ProfileValue {
    Place<APlayer::PlayerData> stored;
    Place<ProfileState> field;
};

// When the load hands a run-save member to its owner: the order is the rules', as the
// replays of the skills and evolutions and the fight's own steps read what came back
// before them. The points come before the replays; the techniques and the fight after
// them; the lives, the shop, the curses and the guide after the fight; the card game only
// when one was being played. What the load works out for itself is only saved.
enum class Restore { Points, Fight, Rest, CardGame, SaveOnly };

// The run save keeps each member in the stored record and in its owner's field, reached
// through the save's references to the components. A member without a field is the save's
// own code (the inventory, the way buttons, what is shown of the shop) or never filled.
struct RunSaveValue {
    Place<SaveData> stored;
    Place<SaveSerial> field{};
    Restore when = Restore::Points;
    // Copy the member from its owner's field into the save's `data`, and back from `LData`.
    void (*save)(SaveSerial&) = nullptr;
    void (*load)(SaveSerial&) = nullptr;
};

// One row of a table. `Value` is the column that says where the value lives: ProfileValue
// for the profile, RunSaveValue for the run save.
template <class Value>
struct Member {
    std::string_view name;
    nrbf::MemberKind kind;
    int32_t length = 0;
    Value value{};
};

template <class Value>
struct Table {
    std::string_view className;
    std::span<const Member<Value>> members;
};

const Table<ProfileValue>& Profile();  // "APlayer+PlayerData", 14 members
const Table<RunSaveValue>& RunSave();  // "SaveData", 73 members

// The root is one of the two records, with exactly its members, in order, each of its
// kind (a string or an array may be null), and no array holds itself; gives the record's
// class name.
nrbf::Result<std::string_view> CheckKnownRecord(const nrbf::Document& doc);

// Calls f with the table of the record of that class name, one of the two.
template <class F>
void WithTable(std::string_view className, F&& f) {
    if (className == Profile().className) f(Profile());
    else f(RunSave());
}

// Reads a member into its place. An array that is absent or null, or of another length
// than the place's (it cannot be the game's own; `notes` says so), is left out: false. A
// growing hand takes any length from its own on.
nrbf::Result<bool> Take(const nrbf::Members& m, std::string_view name, Slot into, std::string_view file,
                        std::vector<std::string>& notes);
// Says in `notes` of each member of the record that the table does not know (one a newer
// version writes): the next write drops it.
template <class Value>
void NoteUnknownMembers(const nrbf::Members& m, const Table<Value>& table, std::string_view file,
                        std::vector<std::string>& notes) {
    for (std::string_view name : m.Layout().memberNames) {
        bool known = false;
        for (const Member<Value>& member : table.members) known = known || member.name == name;
        if (!known)
            notes.push_back(std::string(file) + ": member \"" + std::string(name) + "\" is not the game's; left out");
    }
}
// Adds a member with the value of its place to a record being built.
void Put(nrbf::ClassBuilder& b, std::string_view name, Slot from);
// Copies a member's value between two places of the same kind and length. A stored null
// string reads as an empty text, and stays null while the text it is saved from is empty.
void Copy(Slot from, Slot to);
// Saves a text into a stored string that keeps a null while the text is empty.
void Keep(std::optional<std::string>& stored, const std::string& text);
// Whether two places of the same kind would be written as the same bytes: a Single bit
// for bit, so that -0 is not 0.
bool Same(Slot a, Slot b);

}  // namespace records
