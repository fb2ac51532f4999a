#include "persistence/Records.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>
#include <type_traits>

#include "cardgame/CardGame.h"
#include "game/ProfileState.h"
#include "growth/PlayerSkills.h"
#include "growth/Techniques.h"
#include "items/Inventory.h"
#include "items/ZloiScript.h"
#include "platform/UiObject.h"
#include "run/PlayerActions.h"
#include "run/PlayerPoints.h"
#include "run/Resume.h"
#include "shell/Tutorial.h"

namespace records {

namespace {

using K = nrbf::MemberKind;

// Declared but left undefined, so that instantiating At with anything but a pointer to data member
// fails to compile.
template <class T>
struct FieldOf;
// Splits a pointer to member into its two halves: &ProfileState::Zlo has type float
// ProfileState::*, which gives Class = ProfileState and Type = float.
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
constexpr K KindOf<std::array<float, N>> = K::SingleArray;
template <std::size_t N>
constexpr K KindOf<std::array<bool, N>> = K::BooleanArray;
template <std::size_t N>
constexpr K KindOf<std::array<std::optional<std::string>, N>> = K::StringArray;
// Covers a grid of rows of five. Without this case a grid would fall through to the primary
// template and be taken for a string.
template <std::size_t N>
constexpr K KindOf<std::array<std::array<bool, 5>, N>> = K::Boolean2D;
// A vector is stored as an ordinary Int32Array; only its length is treated differently, since it
// can grow.
template <>
constexpr K KindOf<std::vector<int32_t>> = K::Int32Array;

// Zero means that no length is fixed by the type: single values, and also the vector, whose least
// length can only come from its table row.
template <class T>
constexpr int32_t LengthOf = 0;
template <class T, std::size_t N>
constexpr int32_t LengthOf<std::array<T, N>> = static_cast<int32_t>(N);
// More specialized than the case above, so it wins for grids. Otherwise MyTec would get its row
// count, 10, while its table row says 0, and the assertion on the run save would fail.
template <std::size_t N>
constexpr int32_t LengthOf<std::array<std::array<bool, 5>, N>> = 0;  // a grid: no single length

// The pointer's type selects the Slot alternative, so a field of a type the variant lacks does not
// compile. A Slot only refers to the field and must not outlive the record that holds it.
template <class T>
Slot SlotOf(T& field) {
    return &field;
}
// Preferred over the overload above for arrays. A grid arrives here with T = std::array<bool, 5>,
// so its span runs over rows, not over single cells.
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

// The place of a component's field, through the save's reference to the component.
template <auto Ref, auto M>
constexpr Place<SaveSerial> On = {
    [](SaveSerial& save) { return SlotOf((*(save.*Ref)).*M); },
    KindOf<typename FieldOf<decltype(M)>::Type>,
    LengthOf<typename FieldOf<decltype(M)>::Type>,
};

// Whether an object a component points at is shown.
template <auto Ref, auto M>
constexpr Place<SaveSerial> ShownOn = {
    [](SaveSerial& save) -> Slot { return &((*(save.*Ref)).*M)->activeSelf; },
    K::Boolean,
    0,
};

// A value goes between the record and its field as it is; a text keeps a stored null while
// it is empty, and a stored null reads as an empty text.
template <class T>
void Give(const T& from, T& to) {
    to = from;
}
void Give(const std::string& text, std::optional<std::string>& stored) { Keep(stored, text); }
void Give(const std::optional<std::string>& stored, std::string& text) { text = stored.value_or(std::string()); }

// A member of the record and its owner's field, reached through the save's reference to the
// component: Field<&SaveData::Gens, &SaveSerial::PP, &PlayerPoints::Gens>. A factor of 0 was
// never set: it loads as 1.
template <auto Stored, auto Ref, auto M, Restore When = Restore::Points, bool Factor = false>
constexpr RunSaveValue Field = {
    At<Stored>,
    On<Ref, M>,
    When,
    [](SaveSerial& save) { Give((*(save.*Ref)).*M, save.data.*Stored); },
    [](SaveSerial& save) {
        auto& field = (*(save.*Ref)).*M;
        Give(save.LData.*Stored, field);
        if constexpr (Factor) field = field == 0 ? 1.0f : field;
    },
};

// A member that says whether an object a component points at is shown:
// Shown<&SaveData::TimerBar, &SaveSerial::PA, &PlayerActions::TimerBar>.
template <auto Stored, auto Ref, auto M, Restore When = Restore::Points>
constexpr RunSaveValue Shown = {
    At<Stored>,
    ShownOn<Ref, M>,
    When,
    [](SaveSerial& save) { save.data.*Stored = ((*(save.*Ref)).*M)->activeSelf; },
    [](SaveSerial& save) { ((*(save.*Ref)).*M)->activeSelf = save.LData.*Stored; },
};

using PD = APlayer::PlayerData;
using PS = ProfileState;

// The row order is the file order, which Check compares index by index, so moving a row changes
// which files are accepted. The stored name need not match the field's: "name" lives in
// ProfileState::Pname. A new row also needs the count in the assertion below raised.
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
// MyTec is a grid of 10 by 5; the guardian's hand has nine places or more.
using SD = SaveData;
using S = SaveSerial;
using R = Restore;

constexpr Member<RunSaveValue> kRunSave[] = {
    {"LPoints", K::Int32, 0, Field<&SD::LPoints, &S::PP, &PlayerPoints::LPoints, R::Rest>},
    {"Gens", K::Single, 0, Field<&SD::Gens, &S::PP, &PlayerPoints::Gens>},
    {"Exp", K::Single, 0, Field<&SD::Exp, &S::PP, &PlayerPoints::Exp>},
    {"StageLevel", K::Single, 0, Field<&SD::StageLevel, &S::PP, &PlayerPoints::StageLevel>},
    {"StageMultiplier", K::Single, 0, Field<&SD::StageMultiplier, &S::PP, &PlayerPoints::StageMultiplier>},
    {"StageExpMultiplier", K::Single, 0, Field<&SD::StageExpMultiplier, &S::PP, &PlayerPoints::StageExpMultiplier>},
    {"StageGenMultiplier", K::Single, 0, Field<&SD::StageGenMultiplier, &S::PP, &PlayerPoints::StageGenMultiplier>},
    {"PlayerPower", K::Single, 0, Field<&SD::PlayerPower, &S::PP, &PlayerPoints::PlayerPower>},
    {"EquipPower", K::Single, 0, Field<&SD::EquipPower, &S::PP, &PlayerPoints::EquipPower>},
    {"SwordPower", K::Single, 0, Field<&SD::SwordPower, &S::PP, &PlayerPoints::SwordPower>},
    {"DSteps", K::Single, 0, Field<&SD::DSteps, &S::PP, &PlayerPoints::DSteps>},
    {"TreeEvo", K::Int32Array, 23, Field<&SD::TreeEvo, &S::PP, &PlayerPoints::TreeEvo>},
    {"ItemId", K::Int32Array, 15, {At<&SD::ItemId>}},
    {"SlotId", K::Int32Array, 15, {At<&SD::SlotId>}},
    {"LastNewItem", K::Int32, 0, {At<&SD::LastNewItem>}},
    {"ItemCount", K::Int32, 0, Field<&SD::ItemCount, &S::Inventory, &::Inventory::ItemCount>},
    {"ItemPower", K::SingleArray, 15, {At<&SD::ItemPower>}},
    {"Skills", K::Int32Array, 10, {At<&SD::Skills>}},
    {"EPrice", K::SingleArray, 3, {At<&SD::EPrice>}},
    {"Rew", K::Boolean, 0, {At<&SD::Rew>}},
    {"RButtons", K::BooleanArray, 3, {At<&SD::RButtons>}},
    {"SButtons", K::StringArray, 3, {At<&SD::SButtons>}},
    {"WCount", K::Int32, 0, Field<&SD::WCount, &S::Resume, &::Resume::WCount, R::Fight>},
    {"BInt", K::Int32Array, 3, {At<&SD::BInt>}},
    {"FightButton", K::Boolean, 0, Shown<&SD::FightButton, &S::PA, &PlayerActions::FightButton, R::Fight>},
    {"BFight", K::Int32, 0, Field<&SD::BFight, &S::PA, &PlayerActions::BFight, R::Fight>},
    {"ResumeButton", K::Boolean, 0, Shown<&SD::ResumeButton, &S::PA, &PlayerActions::Resume, R::Fight>},
    {"ECave", K::Int32Array, 2, {At<&SD::ECave>}},
    {"Blessing", K::Single, 0, Field<&SD::Blessing, &S::PA, &PlayerActions::Blessing>},
    {"Curse", K::Single, 0, Field<&SD::Curse, &S::PA, &PlayerActions::Curse, R::Points, true>},
    {"OFactor", K::Single, 0, Field<&SD::OFactor, &S::PS, &PlayerSkills::OFactor, R::Points, true>},
    {"MadFactor", K::Single, 0, Field<&SD::MadFactor, &S::PS, &PlayerSkills::MadFactor, R::Points, true>},
    {"GFactor", K::Single, 0, Field<&SD::GFactor, &S::PS, &PlayerSkills::GFactor, R::Points, true>},
    {"CurrentMonsterName", K::String, 0,
     Field<&SD::CurrentMonsterName, &S::PA, &PlayerActions::CurrentMonsterName, R::Fight>},
    {"MPower", K::Single, 0, Field<&SD::MPower, &S::PA, &PlayerActions::MPower, R::Fight>},
    {"PPower", K::Single, 0, Field<&SD::PPower, &S::PA, &PlayerActions::PPower, R::SaveOnly>},
    {"n", K::Single, 0, {At<&SD::n>}},
    {"SControl", K::Boolean, 0, Field<&SD::SControl, &S::Tech, &Techniques::SControl, R::Fight>},
    {"Abilities", K::Int32Array, 10, Field<&SD::Abilities, &S::Tech, &Techniques::Abilities, R::Fight>},
    {"MyTec", K::Boolean2D, 0, Field<&SD::MyTec, &S::Tech, &Techniques::MyTec, R::Fight>},
    {"TheWay", K::Int32, 0, Field<&SD::TheWay, &S::PA, &PlayerActions::TheWay>},
    {"TimerBar", K::Boolean, 0, Shown<&SD::TimerBar, &S::PA, &PlayerActions::TimerBar>},
    {"Timer", K::Single, 0, Field<&SD::Timer, &S::PA, &PlayerActions::Timer>},
    {"TimeLeft", K::Single, 0, Field<&SD::TimeLeft, &S::PA, &PlayerActions::TimeLeft>},
    {"MChance", K::Int32, 0, Field<&SD::MChance, &S::PA, &PlayerActions::MChance>},
    {"TAct", K::Int32Array, 2, Field<&SD::TAct, &S::PA, &PlayerActions::TAct>},
    {"TimeSpeed", K::Single, 0, Field<&SD::TimeSpeed, &S::PA, &PlayerActions::TimeSpeed, R::Points, true>},
    {"SpeedTimer", K::Single, 0, Field<&SD::SpeedTimer, &S::PA, &PlayerActions::SpeedTimer>},
    {"Sleep", K::BooleanArray, 4, Field<&SD::Sleep, &S::PA, &PlayerActions::Sleep, R::Rest>},
    {"EvilItemNames", K::StringArray, 9, {At<&SD::EvilItemNames>}},
    {"EvilItemType", K::Int32Array, 9, Field<&SD::EvilItemType, &S::ZS, &ZloiScript::EvilItemType, R::Rest>},
    {"EvilItemPrices", K::SingleArray, 9, Field<&SD::EvilItemPrices, &S::ZS, &ZloiScript::EvilItemPrices, R::Rest>},
    {"EvilItemValues", K::SingleArray, 9, Field<&SD::EvilItemValues, &S::ZS, &ZloiScript::EvilItemValues, R::Rest>},
    {"EvilItemActive", K::BooleanArray, 9, {At<&SD::EvilItemActive>}},
    {"EvilItemText", K::StringArray, 9, {At<&SD::EvilItemText>}},
    {"CardGameActive", K::Boolean, 0, Shown<&SD::CardGameActive, &S::CardGame, &::CardGame::Panel, R::CardGame>},
    {"CurrentBoss", K::Int32, 0, Field<&SD::CurrentBoss, &S::CardGame, &::CardGame::CurrentBoss, R::CardGame>},
    {"BCC", K::Int32Array, 3, Field<&SD::BCC, &S::CardGame, &::CardGame::BCC, R::CardGame>},
    {"BossHand", K::Int32Array, 9, Field<&SD::BossHand, &S::CardGame, &::CardGame::BossHand, R::CardGame>},
    {"MyCC", K::Int32Array, 3, Field<&SD::MyCC, &S::CardGame, &::CardGame::MyCC, R::CardGame>},
    {"CardGameResult", K::Int32, 0, Field<&SD::CardGameResult, &S::CardGame, &::CardGame::CardGameResult, R::CardGame>},
    {"Boss4Curse", K::Int32, 0, Field<&SD::Boss4Curse, &S::PA, &PlayerActions::Boss4Curse, R::Rest>},
    {"Boss5Curse", K::Int32, 0, Field<&SD::Boss5Curse, &S::PA, &PlayerActions::Boss5Curse, R::Rest>},
    {"Boss5MonstersMods", K::SingleArray, 10,
     Field<&SD::Boss5MonstersMods, &S::PP, &PlayerPoints::Boss5MonstersMods, R::Rest>},
    {"FirstStartTutorial", K::Boolean, 0,
     Field<&SD::FirstStartTutorial, &S::Tutorial, &::Tutorial::FirstStartTutorial, R::Rest>},
    {"FirstFightTutorial", K::Boolean, 0,
     Field<&SD::FirstFightTutorial, &S::Tutorial, &::Tutorial::FirstFightTutorial, R::Rest>},
    {"FirstLoseTutorial", K::Boolean, 0,
     Field<&SD::FirstLoseTutorial, &S::Tutorial, &::Tutorial::FirstLoseTutorial, R::Rest>},
    {"FirstLastLifeTutorial", K::Boolean, 0,
     Field<&SD::FirstLastLifeTutorial, &S::Tutorial, &::Tutorial::FirstLastLifeTutorial, R::Rest>},
    {"FirstDiedTutorial", K::Boolean, 0,
     Field<&SD::FirstDiedTutorial, &S::Tutorial, &::Tutorial::FirstDiedTutorial, R::Rest>},
    {"FirstItemDropTutorial", K::Boolean, 0,
     Field<&SD::FirstItemDropTutorial, &S::Tutorial, &::Tutorial::FirstItemDropTutorial, R::Rest>},
    {"FirstNewStageTutorial", K::Boolean, 0,
     Field<&SD::FirstNewStageTutorial, &S::Tutorial, &::Tutorial::FirstNewStageTutorial, R::Rest>},
    {"FirstLevelBossTutorial", K::Boolean, 0,
     Field<&SD::FirstLevelBossTutorial, &S::Tutorial, &::Tutorial::FirstLevelBossTutorial, R::Rest>},
    {"FirstCardGameTutorial", K::Boolean, 0,
     Field<&SD::FirstCardGameTutorial, &S::Tutorial, &::Tutorial::FirstCardGameTutorial, R::Rest>},
};

// Adding or dropping a row changes the stored format, so the counts are pinned and such an edit
// has to be made in two places.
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
// The hand's fields have no fixed length; the row gives its least.
static_assert(std::all_of(std::begin(kRunSave), std::end(kRunSave), [](const Member<RunSaveValue>& m) {
    auto fits = [&m](const auto& place) {
        return place.kind == m.kind && (place.length == m.length || m.name == "BossHand");
    };
    return fits(m.value.stored) && (!m.value.field.at || fits(m.value.field));
}));

// The length of an array member that reads as its kind; 0 for a null or absent one.
std::size_t LengthIn(const nrbf::Members& root, std::string_view name, K kind) {
    // The results are dereferenced unchecked, so the member must already have passed ReadsAs with
    // the same kind; Check calls it just before CheckLength.
    switch (kind) {
        case K::Int32Array: return root.Int32Array(name)->size();
        case K::SingleArray: return root.SingleArray(name)->size();
        case K::BooleanArray: return root.BooleanArray(name)->size();
        case K::StringArray: return root.StringArray(name)->size();
        default: return 0;
    }
}

// An array member, when there, has the length the game gives it: the guardian's hand at
// least its nine places, MyTec 10 by 5.
template <class Value>
nrbf::Status CheckLength(const nrbf::Members& root, const Member<Value>& m, const std::string& prefix) {
    // A null array has no length to compare and is accepted.
    if (!root.Has(m.name)) return platform::Ok();
    const std::string name(m.name);
    if (m.kind == K::Boolean2D) {
        // Dereferenced without a test for the same reason as in LengthIn: ReadsAs has already
        // succeeded for this kind.
        const nrbf::BoolGrid grid = *root.Boolean2D(m.name);
        if (grid.rows == 10 && grid.cols == 5) return platform::Ok();
        return platform::Error{prefix + "member \"" + name + "\" is " + std::to_string(grid.rows) + " by " +
                               std::to_string(grid.cols) + ", expected 10 by 5"};
    }
    // Single values stop here; the grid, whose row also has 0, was settled above.
    if (m.length == 0) return platform::Ok();
    const std::size_t length = LengthIn(root, m.name, m.kind);
    const auto expected = static_cast<std::size_t>(m.length);
    // For BossHand 9 or 12 entries pass and 8 fail; ItemId must have exactly 15.
    if (m.name == "BossHand" ? length >= expected : length == expected) return platform::Ok();
    return platform::Error{prefix + "member \"" + name + "\" has " + std::to_string(length) + " entries, expected " +
                           (m.name == "BossHand" ? "at least " : "") + std::to_string(expected)};
}

// A NaN or an infinity is no number of the game's: it would stay for ever, so it is refused
// as a value of the wrong type is.
nrbf::Result<float> Finite(std::string_view name, nrbf::Result<float> stored) {
    if (stored && !std::isfinite(*stored))
        return platform::Error{"\"" + std::string(name) + "\" is " + std::to_string(*stored) + ", not a number"};
    return stored;
}

nrbf::Result<std::vector<float>> Finite(std::string_view name, nrbf::Result<std::vector<float>> stored) {
    if (stored)
        for (std::size_t i = 0; i < stored->size(); ++i)
            if (!std::isfinite((*stored)[i]))
                return platform::Error{"\"" + std::string(name) + "\"[" + std::to_string(i) + "] is " +
                                       std::to_string((*stored)[i]) + ", not a number"};
    return stored;
}

// A Single member, or each element of a Single array, is a number.
nrbf::Status CheckFinite(const nrbf::Members& root, nrbf::MemberKind kind, std::string_view name,
                         const std::string& prefix) {
    nrbf::Status finite = platform::Ok();
    if (kind == K::Single) {
        if (auto v = Finite(name, root.Single(name)); !v) finite = platform::Error{v.error()};
    } else if (kind == K::SingleArray) {
        if (auto v = Finite(name, root.SingleArray(name)); !v) finite = platform::Error{v.error()};
    }
    if (!finite) return platform::Error{prefix + finite.error()};
    return finite;
}

// The root holds exactly the table's members, in order, each declared (when the record
// states types), read as its kind and of its length.
template <class Value>
nrbf::Status Check(const nrbf::Members& root, const Table<Value>& table) {
    const nrbf::ClassLayout& layout = root.Layout();
    const std::string prefix = layout.name + ": ";
    const std::vector<std::string_view>& names = layout.memberNames;
    for (const Member<Value>& m : table.members)
        if (std::find(names.begin(), names.end(), m.name) == names.end())
            return platform::Error{prefix + "no member \"" + std::string(m.name) + "\""};
    for (std::string_view name : names) {
        auto isName = [&](const Member<Value>& m) { return m.name == name; };
        if (std::none_of(table.members.begin(), table.members.end(), isName))
            return platform::Error{prefix + "unknown member \"" + std::string(name) + "\""};
    }
    if (names.size() != table.members.size())
        return platform::Error{prefix + std::to_string(names.size()) + " members, expected " +
                               std::to_string(table.members.size())};
    for (size_t i = 0; i < names.size(); ++i) {
        const Member<Value>& m = table.members[i];
        if (names[i] != m.name)
            return platform::Error{prefix + "member " + std::to_string(i + 1) + " is \"" + std::string(names[i]) +
                                   "\", expected \"" + std::string(m.name) + "\""};
        if (layout.typed && !nrbf::IsDeclaredAs(layout.memberTypes[i], m.kind))
            return platform::Error{prefix + "member \"" + std::string(names[i]) + "\" is declared " +
                                   nrbf::Describe(layout.memberTypes[i]) + ", expected " +
                                   nrbf::Describe(nrbf::DeclaredType(m.kind))};
        if (nrbf::Status s = root.ReadsAs(m.name, m.kind); !s) return platform::Error{prefix + s.error()};
        if (nrbf::Status s = CheckLength(root, m, prefix); !s) return s;
        if (nrbf::Status s = CheckFinite(root, m.kind, m.name, prefix); !s) return s;
    }
    return platform::Ok();
}

// Copies a stored array of exactly the place's length.
template <class T, class V>
nrbf::Result<bool> TakeArray(const nrbf::Members& m, std::string_view name, nrbf::Result<std::vector<V>> stored,
                             std::span<T> into, std::string_view file, std::vector<std::string>& notes) {
    // Three outcomes, in this order: a value that cannot be read as the kind is an error; a null
    // or absent array is false without a note; a wrong length is false with a note. The
    // destination is written only after all three tests, so it otherwise keeps what it had.
    if (!stored) return platform::Error{stored.error()};
    if (!m.Has(name)) return false;
    if (stored->size() != into.size()) {
        notes.push_back(std::string(file) + ": " + std::string(name) + " has " + std::to_string(stored->size()) +
                        " entries, not " + std::to_string(into.size()) + "; left out");
        return false;
    }
    // Sizes are equal at this point, so one index serves both sides. T and V are separate
    // parameters, and the cast converts from the element type the reader delivers to that of the
    // field.
    for (std::size_t i = 0; i < into.size(); ++i) into[i] = static_cast<T>((*stored)[i]);
    return true;
}

// Single values have no "left out" outcome: the result is true or an error, and on an error the
// field keeps its value.
template <class T>
nrbf::Result<bool> TakeValue(nrbf::Result<T> stored, T* into) {
    if (!stored) return platform::Error{stored.error()};
    *into = *stored;
    return true;
}

// Equal as written: a Single bit for bit.
struct Equal {
    // memcmp, not std::bit_cast: the browser build's library has no bit_cast.
    bool operator()(float x, float y) const { return std::memcmp(&x, &y, sizeof x) == 0; }
    // A float argument matches both overloads equally well, and the non-template one then wins, so
    // == is left for integers, booleans, strings, grid rows and whole vectors.
    template <class T>
    bool operator()(const T& x, const T& y) const {
        return x == y;
    }
};

}  // namespace

const Table<ProfileValue>& Profile() {
    // The table holds a span over the constant rows, which have static storage, so the returned
    // reference and the views in it stay valid after the call.
    static const Table<ProfileValue> t{APlayer::kClassName, kProfile};
    return t;
}

const Table<RunSaveValue>& RunSave() {
    static const Table<RunSaveValue> t{"SaveData", kRunSave};
    return t;
}

nrbf::Result<std::string_view> CheckKnownRecord(const nrbf::Document& doc) {
    auto root = nrbf::Members::Root(doc);
    if (!root) return platform::Error{root.error()};
    if (auto acyclic = nrbf::CheckNoArrayHoldsItself(doc); !acyclic) return platform::Error{acyclic.error()};
    const std::string& name = root->ClassName();
    // WithTable treats any name but the profile's as the run save, so a foreign class has to be
    // turned away before it is called.
    if (name != Profile().className && name != RunSave().className)
        return platform::Error{"class \"" + name + "\" is neither APlayer+PlayerData nor SaveData"};
    nrbf::Status checked = platform::Ok();
    std::string_view known;
    // The two tables have different types, hence the generic lambda, with the outcome carried out
    // through the captured variables.
    WithTable(name, [&](const auto& table) {
        checked = Check(*root, table);
        // Taken from the table and not from the document, so the returned view does not dangle
        // once the document is gone.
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
        nrbf::Result<bool> operator()(float* v) const { return TakeValue(Finite(name, m.Single(name)), v); }
        nrbf::Result<bool> operator()(bool* v) const { return TakeValue(m.Boolean(name), v); }
        nrbf::Result<bool> operator()(std::string* v) const { return TakeValue(m.String(name), v); }
        nrbf::Result<bool> operator()(std::optional<std::string>* v) const {
            auto stored = m.String(name);
            if (!stored) return platform::Error{stored.error()};
            const nrbf::Value* found = m.Find(name);
            if (!found) return true;
            if (m.Has(name)) *v = *stored;
            else v->reset();
            return true;
        }
        nrbf::Result<bool> operator()(std::span<int32_t> v) const {
            return TakeArray(m, name, m.Int32Array(name), v, file, notes);
        }
        nrbf::Result<bool> operator()(std::span<float> v) const {
            return TakeArray(m, name, Finite(name, m.SingleArray(name)), v, file, notes);
        }
        nrbf::Result<bool> operator()(std::span<bool> v) const {
            return TakeArray(m, name, m.BooleanArray(name), v, file, notes);
        }
        nrbf::Result<bool> operator()(std::span<std::optional<std::string>> v) const {
            auto stored = m.StringArray(name);
            if (!stored) return platform::Error{stored.error()};
            if (!m.Has(name)) return false;
            if (!SameLength(stored->size(), v.size())) return false;
            std::copy(stored->begin(), stored->end(), v.begin());
            return true;
        }
        nrbf::Result<bool> operator()(std::span<std::array<bool, 5>> v) const {
            auto stored = m.Boolean2D(name);
            if (!stored) return platform::Error{stored.error()};
            if (!m.Has(name)) return false;
            if (stored->cols != 5 || !SameLength(static_cast<std::size_t>(stored->rows), v.size())) return false;
            for (std::size_t r = 0; r < v.size(); ++r)
                for (std::size_t c = 0; c < 5; ++c) v[r][c] = stored->cells[r * 5 + c];
            return true;
        }
        nrbf::Result<bool> operator()(std::vector<int32_t>* v) const {
            auto stored = m.Int32Array(name);
            if (!stored) return platform::Error{stored.error()};
            if (!m.Has(name)) return false;
            if (stored->size() < v->size()) {
                notes.push_back(std::string(file) + ": " + std::string(name) + " has " +
                                std::to_string(stored->size()) + " entries, fewer than " + std::to_string(v->size()) +
                                "; left out");
                return false;
            }
            *v = *stored;
            return true;
        }
        bool SameLength(std::size_t stored, std::size_t own) const {
            if (stored == own) return true;
            notes.push_back(std::string(file) + ": " + std::string(name) + " has " + std::to_string(stored) +
                            " entries, not " + std::to_string(own) + "; left out");
            return false;
        }
    };
    return std::visit(Taker{m, name, file, notes}, into);
}

void Put(nrbf::ClassBuilder& b, std::string_view name, Slot from) {
    struct Putter {
        nrbf::ClassBuilder& b;
        std::string_view name;

        void operator()(int32_t* v) { b.Int32(name, *v); }
        void operator()(float* v) { b.Single(name, *v); }
        void operator()(bool* v) { b.Boolean(name, *v); }
        void operator()(std::string* v) { b.String(name, *v); }
        void operator()(std::optional<std::string>* v) { b.String(name, *v); }
        void operator()(std::span<int32_t> v) { b.Int32Array(name, v); }
        void operator()(std::span<float> v) { b.SingleArray(name, v); }
        void operator()(std::span<bool> v) { b.BooleanArray(name, std::span<const bool>(v)); }
        void operator()(std::span<std::optional<std::string>> v) {
            b.StringArray(name, std::vector<std::optional<std::string>>(v.begin(), v.end()));
        }
        void operator()(std::span<std::array<bool, 5>> v) {
            nrbf::BoolGrid grid{static_cast<int32_t>(v.size()), 5, {}};
            for (const std::array<bool, 5>& row : v) grid.cells.insert(grid.cells.end(), row.begin(), row.end());
            b.Boolean2D(name, grid);
        }
        void operator()(std::vector<int32_t>* v) { b.Int32Array(name, *v); }
    };
    std::visit(Putter{b, name}, from);
}

void Copy(Slot from, Slot to) {
    auto* text = std::get_if<std::string*>(&from);
    auto* stored = std::get_if<std::optional<std::string>*>(&to);
    if (text && stored) return Keep(**stored, **text);
    stored = std::get_if<std::optional<std::string>*>(&from);
    text = std::get_if<std::string*>(&to);
    if (stored && text) {
        **text = (*stored)->value_or(std::string());
        return;
    }
    std::visit(
        [&to](auto source) {
            auto target = std::get<decltype(source)>(to);
            if constexpr (std::is_pointer_v<decltype(source)>) *target = *source;  // a hand too: any length
            else std::copy(source.begin(), source.end(), target.begin());
        },
        from);
}

void Keep(std::optional<std::string>& stored, const std::string& text) {
    if (stored || !text.empty()) stored = text;
}

bool Same(Slot a, Slot b) {
    return std::visit(
        [&b](auto x) {
            // As in Copy, slots of different alternatives throw instead of comparing unequal.
            auto y = std::get<decltype(x)>(b);
            // The form of std::equal with both ends returns false for spans of different lengths
            // and never reads past the shorter one. Vectors go through the pointer branch, where
            // == compares size and contents.
            if constexpr (std::is_pointer_v<decltype(x)>) return Equal{}(*x, *y);
            else return std::equal(x.begin(), x.end(), y.begin(), y.end(), Equal{});
        },
        a);
}

}  // namespace records
