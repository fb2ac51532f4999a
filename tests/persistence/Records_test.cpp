#include "persistence/Records.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "persistence/nrbf/Bytes.h"
#include "persistence/nrbf/Reader.h"
#include "persistence/nrbf/Samples.h"
#include "persistence/nrbf/Writer.h"

namespace records {
namespace {

using nrbf::Document;
using nrbf::MemberKind;

TEST(Records, TheGamesTwoRecordsPass) {
    auto profile = CheckKnownRecord(nrbf::samples::Profile());
    ASSERT_TRUE(profile.ok()) << profile.error();
    EXPECT_EQ(*profile, "APlayer+PlayerData");
    EXPECT_EQ(Profile().members.size(), 14u);

    auto run = CheckKnownRecord(nrbf::samples::RunSave());
    ASSERT_TRUE(run.ok()) << run.error();
    EXPECT_EQ(*run, "SaveData");
    EXPECT_EQ(RunSave().members.size(), 73u);
}

// The run save with its member list changed by `edit`.
Document RunSaveWith(const std::function<void(std::vector<Member<RunSaveValue>>&)>& edit,
                     std::string_view className = "SaveData") {
    std::vector<Member<RunSaveValue>> members(RunSave().members.begin(), RunSave().members.end());
    edit(members);
    return nrbf::samples::Filled(Table<RunSaveValue>{className, members});
}

TEST(Records, ARecordThatDiffersIsRejectedWithTheReason) {
    struct Case {
        const char* name;
        Document doc;
        std::string error;
    };
    // The error is compared as a whole text, so its wording counts too. Missing and extra members
    // are reported by name rather than by count; the repeated one has a known name, so 73 + 1 = 74
    // gives it away. Positions in messages start at 1: swapping m[0] and m[1] is reported as
    // member 1. Skills needs exactly 10 entries, while BossHand has a minimum of 9 and may be
    // longer.
    const Case cases[] = {
        {"another class", RunSaveWith([](auto&) {}, "PlayerData"),
         "class \"PlayerData\" is neither APlayer+PlayerData nor SaveData"},
        {"a member missing", RunSaveWith([](auto& m) { m.erase(m.begin() + 5); }),
         "SaveData: no member \"StageExpMultiplier\""},
        {"a member too many", RunSaveWith([](auto& m) {
             m.push_back({"Extra", MemberKind::Int32});
         }),
         "SaveData: unknown member \"Extra\""},
        {"a member repeated", RunSaveWith([](auto& m) { m.push_back(m[0]); }), "SaveData: 74 members, expected 73"},
        {"members in another order", RunSaveWith([](auto& m) { std::swap(m[0], m[1]); }),
         "SaveData: member 1 is \"Gens\", expected \"LPoints\""},
        {"a member of another type", RunSaveWith([](auto& m) { m[0].kind = MemberKind::Single; }),
         "SaveData: member \"LPoints\" is declared Primitive Single, expected Primitive Int32"},
        {"an array of another length", RunSaveWith([](auto& m) { m[17].length = 9; }),
         "SaveData: member \"Skills\" has 9 entries, expected 10"},
        {"a guardian's hand too short", RunSaveWith([](auto& m) { m[58].length = 8; }),
         "SaveData: member \"BossHand\" has 8 entries, expected at least 9"},
        {"a flat bool array for MyTec", RunSaveWith([](auto& m) { m[39].kind = MemberKind::BooleanArray; }),
         "SaveData: member \"MyTec\" is declared PrimitiveArray Boolean, expected SystemClass System.Boolean[,]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto checked = CheckKnownRecord(c.doc);
        ASSERT_FALSE(checked.ok());
        EXPECT_EQ(checked.error(), c.error);
    }
}

TEST(Records, ANumberThatIsNoneIsRejected) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* what;
        std::function<void(SaveData&)> edit;
        std::string error;
    } cases[] = {
        {"a NaN", [&](SaveData& d) { d.Gens = nan; }, "SaveData: \"Gens\" is nan, not a number"},
        {"an infinity in an array", [&](SaveData& d) { d.ItemPower[3] = -inf; },
         "SaveData: \"ItemPower\"[3] is -inf, not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SaveData d;
        c.edit(d);
        nrbf::ClassBuilder b("SaveData", "L");
        for (const auto& m : RunSave().members) Put(b, m.name, m.value.stored.at(d));
        auto checked = CheckKnownRecord(b.Build());
        ASSERT_FALSE(checked.ok());
        EXPECT_EQ(checked.error(), c.error);
    }
}

TEST(Records, UntypedMembersAreCheckedByTheirValues) {
    using nrbf::test::Bytes;
    using R = nrbf::RecordType;
    using P = nrbf::PrimitiveType;
    // A profile whose class record states no member types; one value has the wrong type.
    Bytes b = Bytes{}.Header().Library(2).Code(R::ClassWithMembers).I32(1).Str("APlayer+PlayerData").I32(14);
    // Names come first and values later, matched by position, so both loops must walk the same
    // table in the same order. The 14 written above must equal the table's size.
    for (const Member<ProfileValue>& m : Profile().members) b.Str(m.name);
    b.I32(2);
    for (const Member<ProfileValue>& m : Profile().members) {
        // Tested before the kinds, because DCount is an Int32 member and would otherwise get a
        // correct value from the next branch.
        if (m.name == "DCount")
            b.Code(R::MemberPrimitiveTyped).Code(P::Single).I32(0);  // a Single where an Int32 belongs
        else if (m.kind == MemberKind::Int32) b.Code(R::MemberPrimitiveTyped).Code(P::Int32).I32(1);
        else if (m.kind == MemberKind::Single) b.Code(R::MemberPrimitiveTyped).Code(P::Single).I32(0);
        else if (m.kind == MemberKind::Boolean) b.Code(R::MemberPrimitiveTyped).Code(P::Boolean).U8(0);
        else b.Null();
    }
    auto doc = nrbf::Read(b.End().s);
    // The bytes must parse, which shows that the rejection below comes from the record check and
    // not from the reader.
    ASSERT_TRUE(doc.ok()) << doc.error();
    auto checked = CheckKnownRecord(*doc);
    ASSERT_FALSE(checked.ok());
    EXPECT_EQ(checked.error(), "APlayer+PlayerData: member \"DCount\" is Single, not Int32");
}

}  // namespace
}  // namespace records
