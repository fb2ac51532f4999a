#include "persistence/nrbf/Writer.h"

#include <gtest/gtest.h>

#include <bit>

#include "persistence/nrbf/Builder.h"
#include "persistence/nrbf/Bytes.h"
#include "persistence/nrbf/Members.h"
#include "persistence/nrbf/Reader.h"
#include "persistence/nrbf/Samples.h"

namespace nrbf {
namespace {

using test::Bytes;
using R = RecordType;
using B = BinaryType;
using P = PrimitiveType;
using A = ArrayShape;

TEST(NrbfWriter, NewDocumentComesOutAsTheBinaryFormatterLaysItOut) {
    std::vector<std::optional<std::string>> offers = {"hi", std::nullopt, "yo", std::nullopt, std::nullopt, "zz"};
    offers.resize(offers.size() + 300);
    const Document doc = ClassBuilder("Rec", "Lib")
                             .Int32("a", -3)
                             .Single("b", 1.5f)
                             .Boolean("c", true)
                             .String("s", "hi")
                             .String("t", "hi")
                             .Int32Array("ia", std::vector<int32_t>{1, 2})
                             .StringArray("sa", offers)
                             .Boolean2D("g", BoolGrid{2, 3, {true, false, false, false, true, true}})
                             .BooleanArray("ba", {true, false})
                             .SingleArray("fa", {})
                             .Build();
    const float b = 1.5f;
    const std::string expected =
        Bytes{}
            .Header(1)
            .Library(2, "Lib")
            .Code(R::ClassWithMembersAndTypes)
            .I32(1)
            .Str("Rec")
            .I32(10)
            .Str("a")
            .Str("b")
            .Str("c")
            .Str("s")
            .Str("t")
            .Str("ia")
            .Str("sa")
            .Str("g")
            .Str("ba")
            .Str("fa")
            .Code(B::Primitive)
            .Code(B::Primitive)
            .Code(B::Primitive)
            .Code(B::String)
            .Code(B::String)
            .Code(B::PrimitiveArray)
            .Code(B::StringArray)
            .Code(B::SystemClass)
            .Code(B::PrimitiveArray)
            .Code(B::PrimitiveArray)
            .Code(P::Int32)
            .Code(P::Single)
            .Code(P::Boolean)
            .Code(P::Int32)
            .Str("System.Boolean[,]")
            .Code(P::Boolean)
            .Code(P::Single)
            .I32(2)
            // members: primitives bare, the string in place and then by reference, arrays by reference
            .I32(-3)
            .Raw(&b, 4)
            .U8(1)
            .String(3, "hi")
            .Ref(3)
            .Ref(4)
            .Ref(5)
            .Ref(6)
            .Ref(7)
            .Ref(8)
            // the arrays in member order; strings inside take the next ids, and the reference
            // to "hi" uses up id 9, as the .NET writer counts
            .Code(R::ArraySinglePrimitive)
            .I32(4)
            .I32(2)
            .Code(P::Int32)
            .I32(1)
            .I32(2)
            .Code(R::ArraySingleString)
            .I32(5)
            .I32(306)
            .Ref(3)
            .Null()
            .String(10, "yo")
            .Code(R::ObjectNullMultiple256)
            .U8(2)
            .String(11, "zz")
            .Code(R::ObjectNullMultiple)
            .I32(300)
            .Code(R::BinaryArray)
            .I32(6)
            .Code(A::Rectangular)
            .I32(2)
            .I32(2)
            .I32(3)
            .Code(B::Primitive)
            .Code(P::Boolean)
            .Raw("\x01\x00\x00\x00\x01\x01", 6)
            .Code(R::ArraySinglePrimitive)
            .I32(7)
            .I32(2)
            .Code(P::Boolean)
            .U8(1)
            .U8(0)
            .Code(R::ArraySinglePrimitive)
            .I32(8)
            .I32(0)
            .Code(P::Single)
            .End()
            .s;
    EXPECT_EQ(Write(doc), expected);
}

// Mono's BinaryFormatter numbers this record so: every string looked up moves the id counter,
// one written before as well, but not the same string again right after, nor a null.
TEST(NrbfWriter, IdsAreCountedAsTheDotNetWriterCountsThem) {
    const std::string bytes = Write(ClassBuilder("R", "L")
                                        .String("s1", "A")
                                        .String("s2", "B")
                                        .String("s3", "A")
                                        .String("s4", "")
                                        .StringArray("sa", {"A", "A", "B", "", std::nullopt, ""})
                                        .StringArray("sb", {"C", "C"})
                                        .String("s5", "")
                                        .Build());
    const std::string values = Bytes{}
                                   .String(3, "A")
                                   .String(4, "B")
                                   .Ref(3)
                                   .String(6, "")
                                   .Ref(7)
                                   .Ref(8)
                                   .Ref(6)
                                   .Code(R::ArraySingleString)
                                   .I32(7)
                                   .I32(6)
                                   .Ref(3)
                                   .Ref(3)
                                   .Ref(4)
                                   .Ref(6)
                                   .Null()
                                   .Ref(6)
                                   .Code(R::ArraySingleString)
                                   .I32(8)
                                   .I32(2)
                                   .String(13, "C")
                                   .Ref(13)
                                   .End()
                                   .s;
    ASSERT_GE(bytes.size(), values.size());
    EXPECT_EQ(bytes.substr(bytes.size() - values.size()), values);
}

TEST(NrbfWriter, RunsOfNullsAreGroupedByLength) {
    struct Case {
        size_t nulls;
        std::string run;
    };
    // The cases sit on both sides of each change of record: a single null has its own record, 2 to
    // 255 fit the one-byte count, and 256 is the first to need the four-byte count.
    const Case cases[] = {
        {1, Bytes{}.Null().s},
        {2, Bytes{}.Code(R::ObjectNullMultiple256).U8(2).s},
        {255, Bytes{}.Code(R::ObjectNullMultiple256).U8(255).s},
        {256, Bytes{}.Code(R::ObjectNullMultiple).I32(256).s},
        {70000, Bytes{}.Code(R::ObjectNullMultiple).I32(70000).s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nulls);
        std::vector<std::optional<std::string>> v(c.nulls);
        const std::string bytes = Write(ClassBuilder("R", "L").StringArray("v", v).Build());
        // The root takes id 1 and the library 2, so the array is 3. Comparing just the tail keeps
        // the class header out of the expected bytes.
        const std::string tail =
            Bytes{}.Code(R::ArraySingleString).I32(3).I32(static_cast<int32_t>(c.nulls)).Raw(c.run).End().s;
        // Without this check, a short output would make the unsigned subtraction below wrap
        // around.
        ASSERT_GE(bytes.size(), tail.size());
        EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);
    }
}

TEST(NrbfWriter, GameRecordsSurviveAWriteAndARead) {
    const Document made = samples::RunSave();
    const std::string bytes = Write(made);
    // The bounds are loose on purpose: they catch members lost or written twice without fixing an
    // exact size.
    EXPECT_GT(bytes.size(), 2000u);
    EXPECT_LT(bytes.size(), 4000u);
    auto read = Read(bytes);
    ASSERT_TRUE(read.ok()) << read.error();
    // Writing what was read must give identical bytes, which covers ids, references and null runs
    // for the whole record; the member checks below then look at values.
    EXPECT_EQ(Write(*read), bytes);

    auto before = Members::Root(made);
    auto after = Members::Root(*read);
    // Both roots are dereferenced from here on, so a failure has to end the test.
    ASSERT_TRUE(before.ok() && after.ok());
    EXPECT_EQ(after->ClassName(), "SaveData");
    EXPECT_EQ(*after->Int32("LPoints"), *before->Int32("LPoints"));
    EXPECT_EQ(*after->Single("DSteps"), *before->Single("DSteps"));
    EXPECT_EQ(*after->String("CurrentMonsterName"), *before->String("CurrentMonsterName"));
    EXPECT_EQ(*after->Int32Array("TreeEvo"), *before->Int32Array("TreeEvo"));
    EXPECT_EQ(*after->StringArray("EvilItemNames"), *before->StringArray("EvilItemNames"));
    EXPECT_EQ(*after->Boolean2D("MyTec"), *before->Boolean2D("MyTec"));
}

TEST(NrbfWriter, SpecialFloatsAndEmptyStringsKeepTheirBits) {
    // A quiet NaN with its lowest payload bit set. NaN never equals itself and -0.0f equals 0.0f,
    // so the checks below compare bits instead of values.
    const float nan = std::bit_cast<float>(0x7FC00001u);
    const Document doc = ClassBuilder("R", "L")
                             .Single("nan", nan)
                             .Single("negZero", -0.0f)
                             .String("empty", "")
                             .StringArray("v", {"", std::string("\0x", 2)})
                             .Build();
    auto read = Read(Write(doc));
    ASSERT_TRUE(read.ok()) << read.error();
    auto m = Members::Root(*read);
    EXPECT_EQ(std::bit_cast<uint32_t>(*m->Single("nan")), 0x7FC00001u);
    EXPECT_EQ(std::bit_cast<uint32_t>(*m->Single("negZero")), 0x80000000u);
    // The second argument differs from the stored text, so getting it back in place of the empty
    // string would fail here.
    EXPECT_EQ(*m->String("empty", "fallback"), "");
    // The length is given because the constructor from a bare literal would stop at the leading
    // NUL and leave an empty string.
    EXPECT_EQ(*m->StringArray("v"), (std::vector<std::optional<std::string>>{"", std::string("\0x", 2)}));
}

}  // namespace
}  // namespace nrbf
