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

TEST(NrbfWriter, NewDocumentComesOutAsTheBinaryFormatterLaysItOut) {
    std::vector<std::optional<std::string>> offers = {"hi", std::nullopt, "yo", std::nullopt, std::nullopt, "zz"};
    offers.resize(offers.size() + 300);
    const Document doc = ClassBuilder("Rec", "Lib")
                             .Int32("a", -3)
                             .Single("b", 1.5f)
                             .Boolean("c", true)
                             .String("s", "hi")
                             .String("t", "hi")
                             .Int32Array("ia", {1, 2})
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
            .U8(5)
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
            .U8(0)
            .U8(0)
            .U8(0)
            .U8(1)
            .U8(1)
            .U8(7)
            .U8(6)
            .U8(3)
            .U8(7)
            .U8(7)
            .U8(8)
            .U8(11)
            .U8(1)
            .U8(8)
            .Str("System.Boolean[,]")
            .U8(1)
            .U8(11)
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
            // the arrays in member order; strings inside take the next ids
            .U8(15)
            .I32(4)
            .I32(2)
            .U8(8)
            .I32(1)
            .I32(2)
            .U8(17)
            .I32(5)
            .I32(306)
            .Ref(3)
            .Null()
            .String(9, "yo")
            .U8(13)
            .U8(2)
            .String(10, "zz")
            .U8(14)
            .I32(300)
            .U8(7)
            .I32(6)
            .U8(2)
            .I32(2)
            .I32(2)
            .I32(3)
            .U8(0)
            .U8(1)
            .Raw("\x01\x00\x00\x00\x01\x01", 6)
            .U8(15)
            .I32(7)
            .I32(2)
            .U8(1)
            .U8(1)
            .U8(0)
            .U8(15)
            .I32(8)
            .I32(0)
            .U8(11)
            .End()
            .s;
    EXPECT_EQ(Write(doc), expected);
}

TEST(NrbfWriter, RunsOfNullsAreGroupedByLength) {
    struct Case {
        size_t nulls;
        std::string run;
    };
    const Case cases[] = {
        {1, Bytes{}.Null().s},
        {2, Bytes{}.U8(13).U8(2).s},
        {255, Bytes{}.U8(13).U8(255).s},
        {256, Bytes{}.U8(14).I32(256).s},
        {70000, Bytes{}.U8(14).I32(70000).s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nulls);
        std::vector<std::optional<std::string>> v(c.nulls);
        const std::string bytes = Write(ClassBuilder("R", "L").StringArray("v", v).Build());
        const std::string tail = Bytes{}.U8(17).I32(3).I32(static_cast<int32_t>(c.nulls)).Raw(c.run).End().s;
        ASSERT_GE(bytes.size(), tail.size());
        EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);
    }
}

TEST(NrbfWriter, GameRecordsSurviveAWriteAndARead) {
    const Document made = samples::RunSave();
    const std::string bytes = Write(made);
    EXPECT_GT(bytes.size(), 2000u);
    EXPECT_LT(bytes.size(), 4000u);
    auto read = Read(bytes);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(Write(*read), bytes);

    auto before = Members::Root(made);
    auto after = Members::Root(*read);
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
    EXPECT_EQ(*m->String("empty", "fallback"), "");
    EXPECT_EQ(*m->StringArray("v"), (std::vector<std::optional<std::string>>{"", std::string("\0x", 2)}));
}

}  // namespace
}  // namespace nrbf
