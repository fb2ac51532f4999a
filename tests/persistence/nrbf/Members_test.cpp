#include "persistence/nrbf/Members.h"

#include <gtest/gtest.h>

#include "persistence/nrbf/Bytes.h"
#include "persistence/nrbf/Reader.h"
#include "persistence/nrbf/Writer.h"

namespace nrbf {
namespace {

using test::Bytes;
using R = RecordType;
using B = BinaryType;
using P = PrimitiveType;
using A = ArrayShape;

Document ReadOrFail(const std::string& bytes) {
    auto doc = Read(std::string(bytes));
    EXPECT_TRUE(doc.ok()) << doc.error();
    return doc ? std::move(*doc) : Document{};
}

// A record of another version of the game: a member the game does not know sits
// among the known ones, in another order.
Document OtherVersion() {
    // Writing and reading again makes the members pass through real stream bytes, so the lookup
    // works on what the reader produces and not on the builder's own document.
    return ReadOrFail(Write(ClassBuilder("APlayer+PlayerData", "Lib")
                                .Int32Array("StageType", std::vector<int32_t>{1, 2, 3})
                                .Single("Zlo", 12.5f)
                                .Int32("Unknown", 99)
                                .String("name", "Drevan")
                                .Boolean("FirstStart", true)
                                .BooleanArray("BossDied", {true, false})
                                .Boolean2D("MyTec", BoolGrid{1, 2, {false, true}})
                                .Build()));
}

TEST(NrbfMembers, ReadsMembersByNameInAnyOrderAndIgnoresTheUnknown) {
    const Document doc = OtherVersion();
    auto m = Members::Root(doc);
    // ASSERT stops the test here, since the lines below dereference m.
    ASSERT_TRUE(m.ok()) << m.error();
    EXPECT_EQ(m->ClassName(), "APlayer+PlayerData");
    EXPECT_EQ(*m->String("name"), "Drevan");
    EXPECT_EQ(*m->Boolean("FirstStart"), true);
    EXPECT_EQ(*m->Single("Zlo"), 12.5f);
    EXPECT_EQ(*m->Int32Array("StageType"), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(*m->BooleanArray("BossDied"), (std::vector<bool>{true, false}));
    EXPECT_EQ(*m->Boolean2D("MyTec"), (BoolGrid{1, 2, {false, true}}));
}

TEST(NrbfMembers, MissingMembersGiveTheirFallback) {
    const Document doc = OtherVersion();
    auto m = Members::Root(doc);
    EXPECT_FALSE(m->Has("DCount"));
    // The name is not in the record, so the fallback 7 comes back as a success, not as an error.
    EXPECT_EQ(*m->Int32("DCount", 7), 7);
    EXPECT_EQ(*m->Single("Gens", 2.5f), 2.5f);
    EXPECT_EQ(*m->Boolean("Rew", true), true);
    EXPECT_EQ(*m->String("CurrentMonsterName", "none"), "none");
    EXPECT_EQ(*m->Int32Array("TreeEvo", {4}), (std::vector<int32_t>{4}));
    EXPECT_EQ(*m->SingleArray("EPrice", {1.f}), (std::vector<float>{1.f}));
    EXPECT_EQ(*m->StringArray("SButtons", {"x"}), (std::vector<std::optional<std::string>>{"x"}));
    EXPECT_EQ(m->Boolean2D("Other", BoolGrid{1, 1, {true}})->cells, (std::vector<bool>{true}));
}

TEST(NrbfMembers, AMemberOfAnotherTypeIsAnError) {
    const Document doc = OtherVersion();
    auto m = Members::Root(doc);
    struct Case {
        std::string error;
        std::string expected;
    };
    // No conversion takes place, not even between Int32 and Single. The text names what the record
    // holds first and what was asked for second. Element type and rank both count: an array of
    // rank 2 is not accepted as a flat one, nor the reverse.
    const Case cases[] = {
        {m->Int32("Zlo").error(), "member \"Zlo\" is Single, not Int32"},
        {m->Single("Unknown").error(), "member \"Unknown\" is Int32, not Single"},
        {m->Boolean("name").error(), "member \"name\" is a string, not Boolean"},
        {m->String("StageType").error(), "member \"StageType\" is an array of Int32, not a string"},
        {m->SingleArray("StageType").error(), "member \"StageType\" is an array of Int32, not an array of Single"},
        {m->Int32Array("MyTec").error(), "member \"MyTec\" is an array of rank 2 of Boolean, not an array of Int32"},
        {m->Boolean2D("BossDied").error(),
         "member \"BossDied\" is an array of Boolean, not an array of rank 2 of Boolean"},
        {m->StringArray("BossDied").error(), "member \"BossDied\" is an array of Boolean, not an array of strings"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.error, c.expected);
}

// The layout is untyped, so each type has to be found from the value itself or from the record it
// refers to. Records 4, 5 and 6 stand after the class, so its references point forward.
TEST(NrbfMembers, NullsReadAsMissingAndOtherArrayRecordsServe) {
    // Untyped members (MemberPrimitiveTyped), a null string, a string by reference, an
    // Int32 array as a BinaryArray, a string array with runs of nulls.
    const Document doc = ReadOrFail(Bytes{}
                                        .Header()
                                        .Library(2)
                                        .Code(R::ClassWithMembers)
                                        .I32(1)
                                        .Str("SaveData")
                                        .I32(5)
                                        .Str("LPoints")
                                        .Str("CurrentMonsterName")
                                        .Str("Name2")
                                        .Str("TAct")
                                        .Str("SButtons")
                                        .I32(2)
                                        .Code(R::MemberPrimitiveTyped)
                                        .Code(P::Int32)
                                        .I32(3)
                                        .Null()
                                        .Ref(4)
                                        .Ref(5)
                                        .Ref(6)
                                        .String(4, "Rat")
                                        .Code(R::BinaryArray)
                                        .I32(5)
                                        .Code(A::Single)
                                        .I32(1)
                                        .I32(2)
                                        .Code(B::Primitive)
                                        .Code(P::Int32)
                                        .I32(7)
                                        .I32(8)
                                        .Code(R::ArraySingleString)
                                        .I32(6)
                                        .I32(4)
                                        .Ref(4)
                                        .Code(R::ObjectNullMultiple256)
                                        .U8(2)
                                        .Null()
                                        .End()
                                        .s);
    auto m = Members::Root(doc);
    ASSERT_TRUE(m.ok()) << m.error();
    EXPECT_EQ(*m->Int32("LPoints"), 3);
    // The member is in the layout but its value is null, and that counts as not having it; the
    // fallback below therefore applies.
    EXPECT_FALSE(m->Has("CurrentMonsterName"));
    EXPECT_EQ(*m->String("CurrentMonsterName", "fallback"), "fallback");
    EXPECT_EQ(*m->String("Name2"), "Rat");
    EXPECT_EQ(*m->Int32Array("TAct"), (std::vector<int32_t>{7, 8}));
    // Four slots: the reference gives "Rat", the run gives two nulls and the single null record
    // gives the fourth.
    EXPECT_EQ(*m->StringArray("SButtons"),
              (std::vector<std::optional<std::string>>{"Rat", std::nullopt, std::nullopt, std::nullopt}));
}

TEST(NrbfMembers, RefusesWhatTheGameCannotHold) {
    // The root is not a class.
    const Document text = ReadOrFail(Bytes{}.Header().String(1, "x").End().s);
    EXPECT_EQ(Members::Root(text).error(), "the root object is a BinaryObjectString record, not a class");

    // A string array of two billion nulls costs the file a few bytes, the game gigabytes.
    const Document nulls = ReadOrFail(Bytes{}
                                          .Header()
                                          .Code(R::SystemClassWithMembers)
                                          .I32(1)
                                          .Str("R")
                                          .I32(1)
                                          .Str("v")
                                          .Ref(2)
                                          .Code(R::ArraySingleString)
                                          .I32(2)
                                          .I32(0x7FFFFFFF)
                                          .Code(R::ObjectNullMultiple)
                                          .I32(0x7FFFFFFF)
                                          .End()
                                          .s);
    // The run of nulls takes 5 bytes and claims 2147483647 slots. The count has to be checked
    // before a result is filled, as that would need one optional string per slot.
    EXPECT_EQ(Members::Root(nulls)->StringArray("v").error(), "member \"v\" has 2147483647 strings, more than 65536");

    // An element that is not a string.
    const Document mixed = ReadOrFail(Bytes{}
                                          .Header()
                                          .Code(R::SystemClassWithMembers)
                                          .I32(1)
                                          .Str("R")
                                          .I32(1)
                                          .Str("v")
                                          .Ref(2)
                                          .Code(R::ArraySingleString)
                                          .I32(2)
                                          .I32(2)
                                          .String(3, "a")
                                          .Ref(1)
                                          .End()
                                          .s);
    // Elements count from 0: the string "a" is element 0, and the reference to the root, a class
    // named R, is element 1.
    EXPECT_EQ(Members::Root(mixed)->StringArray("v").error(),
              "member \"v\" element 1 is an object of class R, not a string");
}

// A class "Bars" whose member "vectors" refers to object array 2, followed by `arrays`.
std::string Bars(const Bytes& arrays) {
    // The root takes id 1, so `arrays` must hold array 2 and must not use 1 again. Its records
    // stand at top level after the root, which reaches them only by reference.
    return Bytes{}.Header().Code(R::SystemClassWithMembers).I32(1).Str("Bars").I32(1).Str("vectors").Ref(2).s +
           arrays.s + Bytes{}.End().s;
}

// Lays down only the head of the array. The caller must append elements for exactly `length`
// slots, or the records that follow are taken as elements.
Bytes ObjectArray(int32_t id, int32_t length) { return Bytes{}.Code(R::ArraySingleObject).I32(id).I32(length); }

TEST(NrbfMembers, AnArrayThatHoldsItselfIsFound) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string error;  // empty: no array holds itself
    };
    // Arrays 2, 3 ... each refer to the next; the last one to `last`.
    auto chain = [](int32_t arrays, int32_t last) {
        // chain(3, 2) lays arrays 2, 3 and 4: 2 refers to 3, 3 to 4, and 4 back to 2. With a last
        // reference to 1 the path ends at the root class. The arrays lie side by side, not nested,
        // so a chain of 100000 does not meet the reader's nesting limit, but it would strain a
        // check that recursed once per array.
        Bytes b;
        for (int32_t id = 2; id < arrays + 1; ++id) b.Raw(ObjectArray(id, 1).Ref(id + 1).s);
        return Bars(b.Raw(ObjectArray(arrays + 1, 1).s).Ref(last));
    };
    // The message names an array on the cycle and the next one after it, however long the way back
    // is: the chain of 100000 gives the same text as two arrays holding each other. An array that
    // is its own element needs no second name. Meeting the same array twice is fine as long as no
    // path leads back to it.
    const Case cases[] = {
        {"its own element", Bars(ObjectArray(2, 2).Null().Ref(2)), "array 2 holds itself"},
        {"two arrays holding each other", Bars(ObjectArray(2, 1).Ref(3).Raw(ObjectArray(3, 1).Ref(2).s)),
         "array 2 holds itself through array 3"},
        {"an array in place holding its holder", Bars(ObjectArray(2, 1).Raw(ObjectArray(3, 1).Ref(2).s)),
         "array 2 holds itself through array 3"},
        {"a class between does not make a cycle of arrays", Bars(ObjectArray(2, 1).Ref(1)), ""},
        {"one array held twice", Bars(ObjectArray(2, 2).Ref(3).Ref(3).Raw(ObjectArray(3, 1).Null().s)), ""},
        {"a long chain back to its start", chain(100000, 2), "array 2 holds itself through array 3"},
        {"a long chain that ends", chain(100000, 1), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Status s = CheckNoArrayHoldsItself(ReadOrFail(c.bytes));
        // Success is turned into an empty text, so that one comparison covers both outcomes.
        EXPECT_EQ(s ? std::string() : s.error(), c.error);
    }
}

}  // namespace
}  // namespace nrbf
