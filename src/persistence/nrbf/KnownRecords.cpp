#include "persistence/nrbf/KnownRecords.h"

#include <algorithm>

#include "persistence/nrbf/Members.h"

namespace nrbf {

namespace {

using K = MemberKind;

constexpr KnownMember kProfile[] = {
    {"Zlo", K::Single},
    {"name", K::String},
    {"DCount", K::Int32},
    {"NewPlayer", K::Int32},
    {"Tutorial", K::Int32},
    {"StageType", K::Int32Array},
    {"StageObs", K::BooleanArray},
    {"MaxStage", K::Int32},
    {"CStage", K::Int32},
    {"FirstStart", K::Boolean},
    {"LastVersion", K::Int32},
    {"DrevanNotes", K::BooleanArray},
    {"MyDrevanNotes", K::Int32Array},
    {"BossDied", K::BooleanArray},
};

constexpr KnownMember kRunSave[] = {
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
    {"TreeEvo", K::Int32Array},
    {"ItemId", K::Int32Array},
    {"SlotId", K::Int32Array},
    {"LastNewItem", K::Int32},
    {"ItemCount", K::Int32},
    {"ItemPower", K::SingleArray},
    {"Skills", K::Int32Array},
    {"EPrice", K::SingleArray},
    {"Rew", K::Boolean},
    {"RButtons", K::BooleanArray},
    {"SButtons", K::StringArray},
    {"WCount", K::Int32},
    {"BInt", K::Int32Array},
    {"FightButton", K::Boolean},
    {"BFight", K::Int32},
    {"ResumeButton", K::Boolean},
    {"ECave", K::Int32Array},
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
    {"Abilities", K::Int32Array},
    {"MyTec", K::Boolean2D},
    {"TheWay", K::Int32},
    {"TimerBar", K::Boolean},
    {"Timer", K::Single},
    {"TimeLeft", K::Single},
    {"MChance", K::Int32},
    {"TAct", K::Int32Array},
    {"TimeSpeed", K::Single},
    {"SpeedTimer", K::Single},
    {"Sleep", K::BooleanArray},
    {"EvilItemNames", K::StringArray},
    {"EvilItemType", K::Int32Array},
    {"EvilItemPrices", K::SingleArray},
    {"EvilItemValues", K::SingleArray},
    {"EvilItemActive", K::BooleanArray},
    {"EvilItemText", K::StringArray},
    {"CardGameActive", K::Boolean},
    {"CurrentBoss", K::Int32},
    {"BCC", K::Int32Array},
    {"BossHand", K::Int32Array},
    {"MyCC", K::Int32Array},
    {"CardGameResult", K::Int32},
    {"Boss4Curse", K::Int32},
    {"Boss5Curse", K::Int32},
    {"Boss5MonstersMods", K::SingleArray},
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

std::string Describe(const MemberType& t) {
    std::string s = Name(t.type);
    if (t.type == BinaryType::Primitive || t.type == BinaryType::PrimitiveArray)
        s += std::string(" ") + Name(t.primitive);
    if (t.type == BinaryType::SystemClass || t.type == BinaryType::Class) s += " " + t.className;
    return s;
}

bool SameType(const MemberType& a, const MemberType& b) {
    if (a.type != b.type) return false;
    if (a.type == BinaryType::Primitive || a.type == BinaryType::PrimitiveArray) return a.primitive == b.primitive;
    if (a.type == BinaryType::SystemClass) return a.className == b.className;
    return true;
}

// The value reads as the member's kind.
Status ReadsAs(const Members& members, const KnownMember& m) {
    auto status = [](const auto& result) -> Status {
        if (!result) return platform::Error{result.error()};
        return platform::Ok();
    };
    switch (m.kind) {
        case K::Int32: return status(members.Int32(m.name));
        case K::Single: return status(members.Single(m.name));
        case K::Boolean: return status(members.Boolean(m.name));
        case K::String: return status(members.String(m.name));
        case K::Int32Array: return status(members.Int32Array(m.name));
        case K::SingleArray: return status(members.SingleArray(m.name));
        case K::BooleanArray: return status(members.BooleanArray(m.name));
        case K::StringArray: return status(members.StringArray(m.name));
        case K::Boolean2D: return status(members.Boolean2D(m.name));
    }
    return platform::Ok();
}

}  // namespace

const KnownRecord& ProfileRecord() {
    static const KnownRecord r{"APlayer+PlayerData", kProfile};
    return r;
}

const KnownRecord& RunSaveRecord() {
    static const KnownRecord r{"SaveData", kRunSave};
    return r;
}

const char* Name(MemberKind kind) {
    switch (kind) {
        case K::Int32: return "Int32";
        case K::Single: return "Single";
        case K::Boolean: return "Boolean";
        case K::String: return "String";
        case K::Int32Array: return "Int32[]";
        case K::SingleArray: return "Single[]";
        case K::BooleanArray: return "Boolean[]";
        case K::StringArray: return "String[]";
        case K::Boolean2D: return "Boolean[,]";
    }
    return "?";
}

MemberType DeclaredType(MemberKind kind) {
    MemberType t;
    switch (kind) {
        case K::Int32:
        case K::Single:
        case K::Boolean: t.type = BinaryType::Primitive; break;
        case K::String: t.type = BinaryType::String; break;
        case K::Int32Array:
        case K::SingleArray:
        case K::BooleanArray: t.type = BinaryType::PrimitiveArray; break;
        case K::StringArray: t.type = BinaryType::StringArray; break;
        case K::Boolean2D:
            t.type = BinaryType::SystemClass;
            t.className = "System.Boolean[,]";
            break;
    }
    if (kind == K::Int32 || kind == K::Int32Array) t.primitive = PrimitiveType::Int32;
    if (kind == K::Single || kind == K::SingleArray) t.primitive = PrimitiveType::Single;
    if (kind == K::Boolean || kind == K::BooleanArray) t.primitive = PrimitiveType::Boolean;
    return t;
}

Result<const KnownRecord*> CheckKnownRecord(const Document& doc) {
    auto root = Members::Root(doc);
    if (!root) return platform::Error{root.error()};
    const ClassLayout& layout = root->Layout();
    const KnownRecord* known = nullptr;
    for (const KnownRecord* r : {&ProfileRecord(), &RunSaveRecord()})
        if (layout.name == r->className) known = r;
    if (!known) return platform::Error{"class \"" + layout.name + "\" is neither APlayer+PlayerData nor SaveData"};

    const std::string prefix = layout.name + ": ";
    const std::vector<std::string>& names = layout.memberNames;
    for (const KnownMember& m : known->members)
        if (std::find(names.begin(), names.end(), m.name) == names.end())
            return platform::Error{prefix + "no member \"" + std::string(m.name) + "\""};
    for (const std::string& name : names) {
        auto isName = [&](const KnownMember& m) { return m.name == name; };
        if (std::none_of(known->members.begin(), known->members.end(), isName))
            return platform::Error{prefix + "unknown member \"" + name + "\""};
    }
    if (names.size() != known->members.size())
        return platform::Error{prefix + std::to_string(names.size()) + " members, expected " +
                               std::to_string(known->members.size())};
    for (size_t i = 0; i < names.size(); ++i) {
        const KnownMember& m = known->members[i];
        if (names[i] != m.name)
            return platform::Error{prefix + "member " + std::to_string(i + 1) + " is \"" + names[i] +
                                   "\", expected \"" + std::string(m.name) + "\""};
        if (layout.typed) {
            const MemberType expected = DeclaredType(m.kind);
            if (!SameType(layout.memberTypes[i], expected))
                return platform::Error{prefix + "member \"" + names[i] + "\" is declared " +
                                       Describe(layout.memberTypes[i]) + ", expected " + Describe(expected)};
        }
        if (Status s = ReadsAs(*root, m); !s) return platform::Error{prefix + s.error()};
    }
    return known;
}

}  // namespace nrbf
