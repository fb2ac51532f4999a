#include "persistence/Records.h"

#include <algorithm>
#include <array>
#include <type_traits>

#include "game/ProfileState.h"

namespace records {

namespace {

using K = nrbf::MemberKind;

template <class T>
struct FieldOf;
template <class C, class T>
struct FieldOf<T C::*> {
    using Class = C;
    using Type = T;
};

template <class T>
constexpr K KindOf = std::is_same_v<T, int32_t> ? K::Int32
                     : std::is_same_v<T, float> ? K::Single
                     : std::is_same_v<T, bool>  ? K::Boolean
                                                : K::String;
template <std::size_t N>
constexpr K KindOf<std::array<int32_t, N>> = K::Int32Array;
template <std::size_t N>
constexpr K KindOf<std::array<bool, N>> = K::BooleanArray;

template <class T>
constexpr int32_t LengthOf = 0;
template <class T, std::size_t N>
constexpr int32_t LengthOf<std::array<T, N>> = static_cast<int32_t>(N);

template <class T>
Slot SlotOf(T& field) {
    return &field;
}
template <class T, std::size_t N>
Slot SlotOf(std::array<T, N>& field) {
    return std::span<T>(field);
}

// The place of a field: At<&ProfileState::Zlo>.
template <auto M>
constexpr Place<typename FieldOf<decltype(M)>::Class> At = {
    [](typename FieldOf<decltype(M)>::Class& data) { return SlotOf(data.*M); },
    KindOf<typename FieldOf<decltype(M)>::Type>,
    LengthOf<typename FieldOf<decltype(M)>::Type>,
};

using PD = APlayer::PlayerData;
using PS = ProfileState;

constexpr Member<ProfileValue> kProfile[] = {
    {"Zlo", K::Single, 0, {At<&PD::Zlo>, At<&PS::Zlo>}},
    {"name", K::String, 0, {At<&PD::name>, At<&PS::Pname>}},
    {"DCount", K::Int32, 0, {At<&PD::DCount>, At<&PS::DCount>}},
    {"NewPlayer", K::Int32, 0, {At<&PD::NewPlayer>, At<&PS::NewPlayer>}},
    {"Tutorial", K::Int32, 0, {At<&PD::Tutorial>, At<&PS::Tutorial>}},
    {"StageType", K::Int32Array, 100, {At<&PD::StageType>, At<&PS::StageType>}},
    {"StageObs", K::BooleanArray, 100, {At<&PD::StageObs>, At<&PS::StageObs>}},
    {"MaxStage", K::Int32, 0, {At<&PD::MaxStage>, At<&PS::MaxStage>}},
    {"CStage", K::Int32, 0, {At<&PD::CStage>, At<&PS::CStage>}},
    {"FirstStart", K::Boolean, 0, {At<&PD::FirstStart>, At<&PS::FirstStart>}},
    {"LastVersion", K::Int32, 0, {At<&PD::LastVersion>, At<&PS::LastVersion>}},
    {"DrevanNotes", K::BooleanArray, 10, {At<&PD::DrevanNotes>, At<&PS::DrevanNotes>}},
    {"MyDrevanNotes", K::Int32Array, 10, {At<&PD::MyDrevanNotes>, At<&PS::MyDrevanNotes>}},
    {"BossDied", K::BooleanArray, 10, {At<&PD::BossDied>, At<&PS::BossDied>}},
};

// Lengths of the arrays a new record creates, and of the components' arrays it stores.
// MyTec is a grid of 10 by 5.
constexpr Member<NoValue> kRunSave[] = {
    {"LPoints", K::Int32},
    {"Gens", K::Single},
    {"Exp", K::Single},
    {"StageLevel", K::Single},
    {"StageMultiplier", K::Single},
    {"StageExpMultiplier", K::Single},
    {"StageGenMultiplier", K::Single},
    {"PlayerPower", K::Single},
    {"EquipPower", K::Single},
    {"SwordPower", K::Single},
    {"DSteps", K::Single},
    {"TreeEvo", K::Int32Array, 23},
    {"ItemId", K::Int32Array, 15},
    {"SlotId", K::Int32Array, 15},
    {"LastNewItem", K::Int32},
    {"ItemCount", K::Int32},
    {"ItemPower", K::SingleArray, 15},
    {"Skills", K::Int32Array, 10},
    {"EPrice", K::SingleArray, 3},
    {"Rew", K::Boolean},
    {"RButtons", K::BooleanArray, 3},
    {"SButtons", K::StringArray, 3},
    {"WCount", K::Int32},
    {"BInt", K::Int32Array, 3},
    {"FightButton", K::Boolean},
    {"BFight", K::Int32},
    {"ResumeButton", K::Boolean},
    {"ECave", K::Int32Array, 2},
    {"Blessing", K::Single},
    {"Curse", K::Single},
    {"OFactor", K::Single},
    {"MadFactor", K::Single},
    {"GFactor", K::Single},
    {"CurrentMonsterName", K::String},
    {"MPower", K::Single},
    {"PPower", K::Single},
    {"n", K::Single},
    {"SControl", K::Boolean},
    {"Abilities", K::Int32Array, 10},
    {"MyTec", K::Boolean2D},
    {"TheWay", K::Int32},
    {"TimerBar", K::Boolean},
    {"Timer", K::Single},
    {"TimeLeft", K::Single},
    {"MChance", K::Int32},
    {"TAct", K::Int32Array, 2},
    {"TimeSpeed", K::Single},
    {"SpeedTimer", K::Single},
    {"Sleep", K::BooleanArray, 4},
    {"EvilItemNames", K::StringArray, 9},
    {"EvilItemType", K::Int32Array, 9},
    {"EvilItemPrices", K::SingleArray, 9},
    {"EvilItemValues", K::SingleArray, 9},
    {"EvilItemActive", K::BooleanArray, 9},
    {"EvilItemText", K::StringArray, 9},
    {"CardGameActive", K::Boolean},
    {"CurrentBoss", K::Int32},
    {"BCC", K::Int32Array, 3},
    {"BossHand", K::Int32Array, 9},
    {"MyCC", K::Int32Array, 3},
    {"CardGameResult", K::Int32},
    {"Boss4Curse", K::Int32},
    {"Boss5Curse", K::Int32},
    {"Boss5MonstersMods", K::SingleArray, 10},
    {"FirstStartTutorial", K::Boolean},
    {"FirstFightTutorial", K::Boolean},
    {"FirstLoseTutorial", K::Boolean},
    {"FirstLastLifeTutorial", K::Boolean},
    {"FirstDiedTutorial", K::Boolean},
    {"FirstItemDropTutorial", K::Boolean},
    {"FirstNewStageTutorial", K::Boolean},
    {"FirstLevelBossTutorial", K::Boolean},
    {"FirstCardGameTutorial", K::Boolean},
};

static_assert(std::size(kProfile) == 14);
static_assert(std::size(kRunSave) == 73);

// Each row's kind and length are those of both its fields.
template <class Data>
constexpr bool Fits(const Member<ProfileValue>& m, const Place<Data>& place) {
    return place.kind == m.kind && place.length == m.length;
}
static_assert(std::all_of(std::begin(kProfile), std::end(kProfile), [](const Member<ProfileValue>& m) {
    return Fits(m, m.value.stored) && Fits(m, m.value.field);
}));

// The root holds exactly the table's members, in order, each declared (when the record
// states types) and read as its kind.
template <class Value>
nrbf::Status Check(const nrbf::Members& root, const Table<Value>& table) {
    const nrbf::ClassLayout& layout = root.Layout();
    const std::string prefix = layout.name + ": ";
    const std::vector<std::string>& names = layout.memberNames;
    for (const Member<Value>& m : table.members)
        if (std::find(names.begin(), names.end(), m.name) == names.end())
            return platform::Error{prefix + "no member \"" + std::string(m.name) + "\""};
    for (const std::string& name : names) {
        auto isName = [&](const Member<Value>& m) { return m.name == name; };
        if (std::none_of(table.members.begin(), table.members.end(), isName))
            return platform::Error{prefix + "unknown member \"" + name + "\""};
    }
    if (names.size() != table.members.size())
        return platform::Error{prefix + std::to_string(names.size()) + " members, expected " +
                               std::to_string(table.members.size())};
    for (size_t i = 0; i < names.size(); ++i) {
        const Member<Value>& m = table.members[i];
        if (names[i] != m.name)
            return platform::Error{prefix + "member " + std::to_string(i + 1) + " is \"" + names[i] +
                                   "\", expected \"" + std::string(m.name) + "\""};
        if (layout.typed && !nrbf::IsDeclaredAs(layout.memberTypes[i], m.kind))
            return platform::Error{prefix + "member \"" + names[i] + "\" is declared " +
                                   nrbf::Describe(layout.memberTypes[i]) + ", expected " +
                                   nrbf::Describe(nrbf::DeclaredType(m.kind))};
        if (nrbf::Status s = root.ReadsAs(m.name, m.kind); !s) return platform::Error{prefix + s.error()};
    }
    return platform::Ok();
}

// Copies a stored array of exactly the place's length.
template <class T, class V>
nrbf::Result<bool> TakeArray(const nrbf::Members& m, std::string_view name, nrbf::Result<std::vector<V>> stored,
                             std::span<T> into, std::string_view file, std::vector<std::string>& notes) {
    if (!stored) return platform::Error{stored.error()};
    if (!m.Has(name)) return false;
    if (stored->size() != into.size()) {
        notes.push_back(std::string(file) + ": " + std::string(name) + " has " + std::to_string(stored->size()) +
                        " entries, not " + std::to_string(into.size()) + "; left out");
        return false;
    }
    for (std::size_t i = 0; i < into.size(); ++i) into[i] = static_cast<T>((*stored)[i]);
    return true;
}

template <class T>
nrbf::Result<bool> TakeValue(nrbf::Result<T> stored, T* into) {
    if (!stored) return platform::Error{stored.error()};
    *into = *stored;
    return true;
}

template <class T>
std::vector<T> Vector(std::span<T> a) {
    return std::vector<T>(a.begin(), a.end());
}

}  // namespace

const Table<ProfileValue>& Profile() {
    static const Table<ProfileValue> t{APlayer::kClassName, kProfile};
    return t;
}

const Table<NoValue>& RunSave() {
    static const Table<NoValue> t{"SaveData", kRunSave};
    return t;
}

nrbf::Result<std::string_view> CheckKnownRecord(const nrbf::Document& doc) {
    auto root = nrbf::Members::Root(doc);
    if (!root) return platform::Error{root.error()};
    const std::string& name = root->ClassName();
    if (name != Profile().className && name != RunSave().className)
        return platform::Error{"class \"" + name + "\" is neither APlayer+PlayerData nor SaveData"};
    nrbf::Status checked = platform::Ok();
    std::string_view known;
    WithTable(name, [&](const auto& table) {
        checked = Check(*root, table);
        known = table.className;
    });
    if (!checked) return platform::Error{checked.error()};
    return known;
}

nrbf::Result<bool> Take(const nrbf::Members& m, std::string_view name, Slot into, std::string_view file,
                        std::vector<std::string>& notes) {
    struct Taker {
        const nrbf::Members& m;
        std::string_view name;
        std::string_view file;
        std::vector<std::string>& notes;

        nrbf::Result<bool> operator()(int32_t* v) const { return TakeValue(m.Int32(name), v); }
        nrbf::Result<bool> operator()(float* v) const { return TakeValue(m.Single(name), v); }
        nrbf::Result<bool> operator()(bool* v) const { return TakeValue(m.Boolean(name), v); }
        nrbf::Result<bool> operator()(std::string* v) const { return TakeValue(m.String(name), v); }
        nrbf::Result<bool> operator()(std::span<int32_t> v) const {
            return TakeArray(m, name, m.Int32Array(name), v, file, notes);
        }
        nrbf::Result<bool> operator()(std::span<bool> v) const {
            return TakeArray(m, name, m.BooleanArray(name), v, file, notes);
        }
    };
    return std::visit(Taker{m, name, file, notes}, into);
}

void Put(nrbf::ClassBuilder& b, std::string_view name, Slot from) {
    struct Putter {
        nrbf::ClassBuilder& b;
        std::string name;

        void operator()(int32_t* v) const { b.Int32(name, *v); }
        void operator()(float* v) const { b.Single(name, *v); }
        void operator()(bool* v) const { b.Boolean(name, *v); }
        void operator()(std::string* v) const { b.String(name, *v); }
        void operator()(std::span<int32_t> v) const { b.Int32Array(name, Vector(v)); }
        void operator()(std::span<bool> v) const { b.BooleanArray(name, Vector(v)); }
    };
    std::visit(Putter{b, std::string(name)}, from);
}

void Copy(Slot from, Slot to) {
    std::visit(
        [&to](auto source) {
            auto target = std::get<decltype(source)>(to);
            if constexpr (std::is_pointer_v<decltype(source)>) *target = *source;
            else std::copy(source.begin(), source.end(), target.begin());
        },
        from);
}

}  // namespace records
