#include "persistence/nrbf/Json.h"

#include <gtest/gtest.h>

#include "persistence/nrbf/Bytes.h"
#include "persistence/nrbf/Reader.h"

namespace nrbf {
namespace {

using test::Bytes;
using R = RecordType;
using P = PrimitiveType;

std::string Dump(const std::string& bytes) {
    auto doc = Read(bytes);
    EXPECT_TRUE(doc.ok()) << doc.error();
    // A failed read is already recorded above; the empty text then makes the searches fail without
    // touching a document that is not there.
    return doc ? ToJson(*doc) : std::string();
}

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    // The next search starts one character after the last match, so overlapping matches count too:
    // "aa" in "aaa" gives 2.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(NrbfJson, RecordsInPlaceShowOnceWhereTheyStand) {
    // A library in place before a nested class with no nested records of its own.
    const std::string json = Dump(Bytes{}
                                      .Header()
                                      .Code(R::ArraySingleObject)
                                      .I32(1)
                                      .I32(2)
                                      .Library(5, "Other")
                                      .Code(R::ClassWithMembers)
                                      .I32(2)
                                      .Str("C")
                                      .I32(0)
                                      .I32(5)
                                      .Null()
                                      .End()
                                      .s);
    // A second match would mean that the nested class is listed again outside the array element
    // that holds it.
    EXPECT_EQ(Count(json, "\"objectId\": 2"), 1u) << json;
    EXPECT_EQ(Count(json, "\"libraryId\": 5, \"name\": \"Other\""), 1u) << json;
    EXPECT_NE(json.find("\"librariesBefore\": [{\"record\": \"BinaryLibrary\""), std::string::npos) << json;
}

TEST(NrbfJson, WrittenPieceByPieceItIsTheSameText) {
    // Large enough to be handed over in many pieces, with strings among primitive arrays.
    Bytes b;
    b.Header().Code(R::ArraySingleObject).I32(1).I32(40000);
    for (int32_t i = 0; i < 20000; ++i) {
        b.String(2 * i + 2, "s" + std::to_string(i));
        b.Code(R::ArraySinglePrimitive).I32(2 * i + 3).I32(3).Code(P::Int32).I32(i).I32(-i).I32(7);
    }
    auto doc = Read(b.End().s);
    ASSERT_TRUE(doc.ok()) << doc.error();
    std::string pieces;
    int count = 0;
    WriteJson(*doc, [&](std::string_view piece) {
        pieces += piece;
        ++count;
    });
    EXPECT_EQ(pieces, ToJson(*doc));
    EXPECT_GT(count, 10);
}

TEST(NrbfJson, TextAndNumbersStayValidJson) {
    const float nan = __builtin_nanf("");
    // The explicit length 9 keeps the final zero byte of the string, which a plain literal would
    // drop.
    const std::string json = Dump(Bytes{}
                                      .Header()
                                      .Code(R::ArraySingleObject)
                                      .I32(1)
                                      .I32(3)
                                      .String(2, std::string("q\"\\\n\x01\xFF\xD0\x96\0", 9))
                                      .Code(R::MemberPrimitiveTyped)
                                      .Code(P::Single)
                                      .Raw(&nan, 4)
                                      .Code(R::MemberPrimitiveTyped)
                                      .Code(P::Decimal)
                                      .Str("-0.10")
                                      .End()
                                      .s);
    // The stray byte 0xFF becomes the replacement character U+FFFD, while the valid pair D0 96
    // passes through unescaped.
    EXPECT_NE(json.find(R"("value": "q\"\\\u000a\u0001\ufffd)"
                        "\xD0\x96"
                        R"(\u0000")"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find(R"("primitiveType": "Single", "value": "NaN")"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("primitiveType": "Decimal", "value": "-0.10")"), std::string::npos) << json;
}

}  // namespace
}  // namespace nrbf
