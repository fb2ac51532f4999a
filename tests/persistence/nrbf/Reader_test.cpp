#include "persistence/nrbf/Reader.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <fstream>
#include <functional>
#include <optional>

#include "persistence/nrbf/Bytes.h"
#include "persistence/nrbf/Samples.h"
#include "persistence/nrbf/Writer.h"

namespace nrbf {
namespace {

using test::Bytes;
using R = RecordType;
using B = BinaryType;
using P = PrimitiveType;
using A = ArrayShape;

// One primitive type: its code, one value as it lies in the stream, and what it reads as.
struct PrimitiveCase {
    PrimitiveType type;
    // The bare value without its type code; the test embeds it unchanged in three kinds of record.
    std::string wire;
    // Takes the document too, because the text of a Decimal lies in the document and the primitive
    // only carries its index.
    std::function<void(const Primitive&, const Document&)> check;
};

// Copies the first `size` bytes of v, so size must not exceed 8. On a little-endian machine these
// are the low bytes, lowest first: Le(0xFFFE, 2) gives FE FF, which reads as Int16 -2.
std::string Le(uint64_t v, int size) {
    std::string s(static_cast<size_t>(size), '\0');
    std::memcpy(s.data(), &v, static_cast<size_t>(size));
    return s;
}

std::vector<PrimitiveCase> PrimitiveCases() {
    // A wrong width, sign or byte order changes these values. SByte FB is 251 unsigned and 251 -
    // 256 = -5 signed, whereas Byte FE must stay 254. Char D0 96 decodes from UTF-8 to (0x10 << 6)
    // + 0x16 = 0x416. The Decimal is text: a length byte of 5, then five characters. UInt64
    // 0x8000000000000001 has both its end bits set, so a detour through a double would lose the
    // lowest one.
    return {
        {PrimitiveType::Boolean, "\x01", [](const Primitive& p, const Document&) { EXPECT_TRUE(p.AsBoolean()); }},
        {PrimitiveType::Byte, "\xFE", [](const Primitive& p, const Document&) { EXPECT_EQ(p.bits, 254u); }},
        {PrimitiveType::Char, "\xD0\x96",
         [](const Primitive& p, const Document&) { EXPECT_EQ(p.bits, 0x416u); }},  // Cyrillic Zhe
        {PrimitiveType::Decimal, "\x05-12.5",
         [](const Primitive& p, const Document& d) { EXPECT_EQ(d.decimals.at(p.bits), "-12.5"); }},
        {PrimitiveType::Double, Le(std::bit_cast<uint64_t>(2.25), 8),
         [](const Primitive& p, const Document&) { EXPECT_EQ(p.AsDouble(), 2.25); }},
        {PrimitiveType::Int16, Le(0xFFFE, 2), [](const Primitive& p, const Document&) { EXPECT_EQ(p.AsSigned(), -2); }},
        {PrimitiveType::Int32, Le(0xFFFFFFFD, 4),
         [](const Primitive& p, const Document&) { EXPECT_EQ(p.AsInt32(), -3); }},
        {PrimitiveType::Int64, Le(static_cast<uint64_t>(-4LL), 8),
         [](const Primitive& p, const Document&) { EXPECT_EQ(p.AsSigned(), -4); }},
        {PrimitiveType::SByte, "\xFB", [](const Primitive& p, const Document&) { EXPECT_EQ(p.AsSigned(), -5); }},
        {PrimitiveType::Single, Le(std::bit_cast<uint32_t>(1.5f), 4),
         [](const Primitive& p, const Document&) { EXPECT_EQ(p.AsSingle(), 1.5f); }},
        {PrimitiveType::TimeSpan, Le(600000000, 8),
         [](const Primitive& p, const Document&) { EXPECT_EQ(p.AsSigned(), 600000000); }},
        {PrimitiveType::DateTime, Le(0x48D1234567890ABCull, 8),
         [](const Primitive& p, const Document&) { EXPECT_EQ(p.bits, 0x48D1234567890ABCull); }},
        {PrimitiveType::UInt16, Le(65535, 2), [](const Primitive& p, const Document&) { EXPECT_EQ(p.bits, 65535u); }},
        {PrimitiveType::UInt32, Le(4000000000u, 4),
         [](const Primitive& p, const Document&) { EXPECT_EQ(p.bits, 4000000000u); }},
        {PrimitiveType::UInt64, Le(0x8000000000000001ull, 8),
         [](const Primitive& p, const Document&) { EXPECT_EQ(p.bits, 0x8000000000000001ull); }},
    };
}

// Reads a stream that must be valid and must come back byte for byte.
Document ReadValid(const std::string& bytes) {
    auto doc = Read(std::string(bytes));
    EXPECT_TRUE(doc.ok()) << doc.error();
    if (!doc) return {};
    EXPECT_EQ(Write(*doc), bytes) << "the document does not write back as it was read";
    return std::move(*doc);
}

TEST(NrbfReader, EveryPrimitiveTypeAsTypedMemberUntypedMemberAndArray) {
    for (const PrimitiveCase& c : PrimitiveCases()) {
        SCOPED_TRACE(Name(c.type));
        // A member declared with its primitive type: the value is bare.
        const std::string typed = Bytes{}
                                      .Header()
                                      .Library(2)
                                      .Code(R::ClassWithMembersAndTypes)
                                      .I32(1)
                                      .Str("T")
                                      .I32(1)
                                      .Str("v")
                                      .Code(B::Primitive)
                                      .Code(c.type)
                                      .I32(2)
                                      .Raw(c.wire)
                                      .End()
                                      .s;
        Document doc = ReadValid(typed);
        // The library and the class are one record each. ASSERT guards the index 1 below, which
        // the empty document of a failed read does not have.
        ASSERT_EQ(doc.records.size(), 2u);
        // Kind Primitive means that the type is known from the class layout and is not repeated
        // beside the value.
        EXPECT_EQ(doc.records[1].values[0].kind, Value::Kind::Primitive);
        c.check(doc.records[1].values[0].primitive, doc);

        // A member without types: a MemberPrimitiveTyped record.
        const std::string untyped = Bytes{}
                                        .Header()
                                        .Library(2)
                                        .Code(R::ClassWithMembers)
                                        .I32(1)
                                        .Str("U")
                                        .I32(1)
                                        .Str("v")
                                        .I32(2)
                                        .Code(R::MemberPrimitiveTyped)
                                        .Code(c.type)
                                        .Raw(c.wire)
                                        .End()
                                        .s;
        doc = ReadValid(untyped);
        // The same value gets another kind here, because the writer must put the
        // MemberPrimitiveTyped record and its type code back.
        EXPECT_EQ(doc.records[1].values[0].kind, Value::Kind::TypedPrimitive);
        EXPECT_EQ(doc.records[1].values[0].primitive.type, c.type);
        c.check(doc.records[1].values[0].primitive, doc);

        // ArraySinglePrimitive of two elements.
        const std::string array =
            Bytes{}.Header().Code(R::ArraySinglePrimitive).I32(1).I32(2).Code(c.type).Raw(c.wire).Raw(c.wire).End().s;
        doc = ReadValid(array);
        EXPECT_EQ(doc.Array(doc.records[0]).element.primitive, c.type);
        // Elements stay as raw stream bytes and are not split into values. That also holds for
        // types of varying width: two Decimals of 1 + 5 bytes give 12 raw bytes, two Chars of 2
        // bytes give 4.
        EXPECT_EQ(doc.Array(doc.records[0]).raw, c.wire + c.wire);
    }
}

struct ValidCase {
    const char* name;
    std::string bytes;
    // Runs only when the document has a root, so it may dereference Root() without asking.
    std::function<void(const Document&)> check;
};

std::vector<ValidCase> ValidCases() {
    // The streams open with the header, whose root id is 1 unless another is given. A class then
    // lists its id, name, member count and member names, next the type codes if the record has
    // them, next a library id if it has one, and last the values. The check functions look only at
    // what is special to their entry; the write-back in ReadValid covers the rest.
    return {
        {"SystemClassWithMembers",
         Bytes{}
             .Header()
             .Code(R::SystemClassWithMembers)
             .I32(1)
             .Str("System.Version")
             .I32(1)
             .Str("_Major")
             .Code(R::MemberPrimitiveTyped)
             .Code(P::Int32)
             .I32(4)
             .End()
             .s,
         [](const Document& d) {
             EXPECT_EQ(d.LayoutOf(*d.Root()).name, "System.Version");
             EXPECT_EQ(d.Root()->values[0].primitive.AsInt32(), 4);
         }},
        {"SystemClassWithMembersAndTypes",
         Bytes{}
             .Header()
             .Code(R::SystemClassWithMembersAndTypes)
             .I32(1)
             .Str("System.Drawing.Point")
             .I32(2)
             .Str("x")
             .Str("y")
             .Code(B::Primitive)
             .Code(B::Primitive)
             .Code(P::Int32)
             .Code(P::Int32)
             .I32(-7)
             .I32(9)
             .End()
             .s,
         [](const Document& d) {
             const ClassLayout& l = d.LayoutOf(*d.Root());
             // All type codes come first and then the extra data for all of them: two Primitive
             // codes, two Int32 codes, and only after that the values -7 and 9.
             EXPECT_TRUE(l.typed);
             // A system class has no library id in the stream. The layout shows 0 for it, which no
             // library record can have, as ids must be positive.
             EXPECT_EQ(l.libraryId, 0);
             EXPECT_EQ(d.Root()->values[1].primitive.AsInt32(), 9);
         }},
        {"ClassWithMembers",
         Bytes{}
             .Header()
             .Library(2)
             .Code(R::ClassWithMembers)
             .I32(1)
             .Str("C")
             .I32(1)
             .Str("s")
             .I32(2)
             .String(3, "hi")
             .End()
             .s,
         [](const Document& d) {
             // The 2 right after the member name is the library id; an untyped class has no type
             // codes in between.
             EXPECT_EQ(d.LayoutOf(*d.Root()).libraryId, 2);
             // The string stands inside the class, yet it is found by its id just like a record at
             // top level.
             EXPECT_EQ(d.Text(*d.Find(3)), "hi");
         }},
        {"ClassWithId repeats the layout of an earlier object",
         Bytes{}
             .Header()
             .Code(R::ArraySingleObject)
             .I32(1)
             .I32(2)
             .Library(3)
             .Code(R::ClassWithMembersAndTypes)
             .I32(2)
             .Str("P")
             .I32(1)
             .Str("v")
             .Code(B::Primitive)
             .Code(P::Int32)
             .I32(3)
             .I32(10)
             .Code(R::ClassWithId)
             .I32(4)
             .I32(2)
             .I32(11)
             .End()
             .s,
         [](const Document& d) {
             const Record* second = d.Find(4);
             ASSERT_NE(second, nullptr);
             EXPECT_EQ(second->type, RecordType::ClassWithId);
             // Object 4 brings no name or members of its own: its record holds its id, the id 2 of
             // the object whose layout it shares, and the values. That layout declares v as Int32,
             // so 11 is read as four bare bytes.
             EXPECT_EQ(d.LayoutOf(*second).name, "P");
             EXPECT_EQ(second->values[0].primitive.AsInt32(), 11);
         }},
        {"class member types: string, object, system class, class, arrays",
         Bytes{}
             .Header()
             .Library(2)
             .Code(R::ClassWithMembersAndTypes)
             .I32(1)
             .Str("M")
             .I32(6)
             .Str("a")
             .Str("b")
             .Str("c")
             .Str("d")
             .Str("e")
             .Str("f")
             .Code(B::String)
             .Code(B::Object)
             .Code(B::SystemClass)
             .Code(B::Class)
             .Code(B::ObjectArray)
             .Code(B::StringArray)
             .Str("System.Guid")
             .Str("Other")
             .I32(2)
             .I32(2)
             .Null()
             .Null()
             .Null()
             .Null()
             .Null()
             .Null()
             .End()
             .s,
         [](const Document& d) {
             const ClassLayout& l = d.LayoutOf(*d.Root());
             // Extra type data follows in member order and only for some codes: String and Object
             // have none, SystemClass has a class name, Class has a name and a library id, and the
             // two array codes have none. Taking one field too many or too few would misread the
             // library id of the class itself, which comes next.
             EXPECT_EQ(l.memberTypes[2].className, "System.Guid");
             EXPECT_EQ(l.memberTypes[3].libraryId, 2);
             EXPECT_EQ(l.memberTypes[5].type, BinaryType::StringArray);
         }},
        {"MemberReference forward to a record after the root",
         Bytes{}
             .Header()
             .Library(2)
             .Code(R::ClassWithMembersAndTypes)
             .I32(1)
             .Str("R")
             .I32(1)
             .Str("s")
             .Code(B::String)
             .I32(2)
             .Ref(3)
             .String(3, "later")
             .End()
             .s,
         [](const Document& d) {
             // Object 3 has not been read when the reference appears. The reference is therefore
             // kept as it stands, and whether its target exists can be judged only after the rest
             // of the stream.
             EXPECT_EQ(d.Root()->values[0].kind, Value::Kind::Reference);
             EXPECT_EQ(d.Text(*d.Find(3)), "later");
         }},
        {"ArraySingleString with strings, a reference back, nulls and runs of nulls",
         Bytes{}
             .Header()
             .Code(R::ArraySingleString)
             .I32(1)
             .I32(9)
             .String(2, "a")
             .Ref(2)
             .Null()
             .Code(R::ObjectNullMultiple256)
             .U8(3)
             .Code(R::ObjectNullMultiple)
             .I32(2)
             .String(3, "")
             .End()
             .s,
         [](const Document& d) {
             const Record& a = *d.Root();
             // Six values fill nine slots: "a" takes 1, the reference 1, the null 1, the two runs
             // 3 and 2, and the empty string 1.
             ASSERT_EQ(a.values.size(), 6u);
             // The two run records store their counts in one byte and in four, so their kinds must
             // stay apart for the write-back.
             EXPECT_EQ(a.values[3].kind, Value::Kind::Nulls256);
             EXPECT_EQ(a.values[4].kind, Value::Kind::Nulls);
             EXPECT_EQ(a.values[4].Slots(), 2);
         }},
        {"null records in a row, kept as one value, around a string and a run",
         Bytes{}
             .Header()
             .Code(R::ArraySingleObject)
             .I32(1)
             .I32(9)
             .Null()
             .Null()
             .Null()
             .String(2, "a")
             .Null()
             .Code(R::ObjectNullMultiple256)
             .U8(2)
             .Null()
             .Null()
             .End()
             .s,
         [](const Document& d) {
             const Record& a = *d.Root();
             // Single nulls in a row are folded into one value with a count. The nine slots become
             // 3 + 1 + 1 + 2 + 2: a NullRecords, the string, a lone Null, the run, and another
             // NullRecords.
             ASSERT_EQ(a.values.size(), 5u);
             EXPECT_EQ(a.values[0].kind, Value::Kind::NullRecords);
             EXPECT_EQ(a.values[0].Slots(), 3);
             EXPECT_EQ(a.values[2].kind, Value::Kind::Null);
             // The run before these two nulls must not absorb them, or a run of 4 would be written
             // back in place of a run of 2 and two single records.
             EXPECT_EQ(a.values[4].kind, Value::Kind::NullRecords);
             EXPECT_EQ(a.values[4].Slots(), 2);
         }},
        {"ArraySingleObject of a string, a primitive and a class",
         Bytes{}
             .Header()
             .Code(R::ArraySingleObject)
             .I32(1)
             .I32(3)
             .String(2, "x")
             .Code(R::MemberPrimitiveTyped)
             .Code(P::Int32)
             .I32(5)
             .Empty(3)
             .End()
             .s,
         [](const Document& d) {
             // The array declares no element type, so an Int32 inside it has to bring its own type
             // code.
             EXPECT_EQ(d.Root()->values[1].kind, Value::Kind::TypedPrimitive);
             EXPECT_EQ(d.Find(3)->type, RecordType::SystemClassWithMembers);
         }},
        {"BinaryArray single of Int32",
         Bytes{}
             .Header()
             .Code(R::BinaryArray)
             .I32(1)
             .Code(A::Single)
             .I32(1)
             .I32(2)
             .Code(B::Primitive)
             .Code(P::Int32)
             .I32(1)
             .I32(2)
             .End()
             .s,
         [](const Document& d) {
             EXPECT_EQ(d.Array(*d.Root()).shape, ArrayShape::Single);
             // Two Int32 elements of 4 bytes each; primitive elements are kept raw here, as in an
             // ArraySinglePrimitive.
             EXPECT_EQ(d.Array(*d.Root()).raw.size(), 8u);
         }},
        {"BinaryArray jagged of Int32 arrays",
         Bytes{}
             .Header()
             .Code(R::BinaryArray)
             .I32(1)
             .Code(A::Jagged)
             .I32(1)
             .I32(2)
             .Code(B::PrimitiveArray)
             .Code(P::Int32)
             .Ref(2)
             .Null()
             .Code(R::ArraySinglePrimitive)
             .I32(2)
             .I32(1)
             .Code(P::Int32)
             .I32(42)
             .End()
             .s,
         [](const Document& d) {
             EXPECT_EQ(d.Array(*d.Root()).shape, ArrayShape::Jagged);
             EXPECT_EQ(d.Array(*d.Root()).element.type, BinaryType::PrimitiveArray);
             // The outer array holds only a reference and a null. The inner array is a record of
             // its own after it, so the 42 is not among these values.
             EXPECT_EQ(d.Root()->values.size(), 2u);
         }},
        {"BinaryArray rectangular 2 by 3 of Boolean, elements bare in row order",
         Bytes{}
             .Header()
             .Code(R::BinaryArray)
             .I32(1)
             .Code(A::Rectangular)
             .I32(2)
             .I32(2)
             .I32(3)
             .Code(B::Primitive)
             .Code(P::Boolean)
             .Raw("\x01\x00\x00\x00\x01\x01", 6)
             .End()
             .s,
         [](const Document& d) {
             // The first 2 after the shape is the rank, and the next two numbers are the lengths.
             // The six bytes are 1 0 0 for the first row and 0 1 1 for the second.
             EXPECT_EQ(d.Array(*d.Root()).lengths, (std::vector<int32_t>{2, 3}));
             EXPECT_EQ(d.ElementCount(*d.Root()), 6);
         }},
        {"BinaryArray single with a lower bound",
         Bytes{}
             .Header()
             .Code(R::BinaryArray)
             .I32(1)
             .Code(A::SingleOffset)
             .I32(1)
             .I32(1)
             .I32(-5)
             .Code(B::String)
             .String(2, "s")
             .End()
             .s,
         [](const Document& d) { EXPECT_EQ(d.Array(*d.Root()).lowerBounds, (std::vector<int32_t>{-5})); }},
        {"BinaryArray jagged with a lower bound",
         Bytes{}
             .Header()
             .Code(R::BinaryArray)
             .I32(1)
             .Code(A::JaggedOffset)
             .I32(1)
             .I32(1)
             .I32(3)
             .Code(B::Object)
             .Null()
             .End()
             .s,
         [](const Document& d) { EXPECT_EQ(d.Array(*d.Root()).shape, ArrayShape::JaggedOffset); }},
        {"BinaryArray rectangular with lower bounds, object elements",
         Bytes{}
             .Header()
             .Code(R::BinaryArray)
             .I32(1)
             .Code(A::RectangularOffset)
             .I32(2)
             .I32(2)
             .I32(2)
             .I32(1)
             .I32(1)
             .Code(B::Object)
             .Code(R::ObjectNullMultiple256)
             .U8(4)
             .End()
             .s,
         [](const Document& d) {
             // After the rank come both lengths and then both lower bounds, not one pair per
             // dimension: 2 2 1 1.
             EXPECT_EQ(d.Array(*d.Root()).lowerBounds, (std::vector<int32_t>{1, 1}));
             // One run of 4 nulls fills all 2 x 2 slots, so a run may cross the end of a row.
             EXPECT_EQ(d.Root()->values.size(), 1u);
         }},
        {"BinaryArray of a class, its library standing before the array",
         Bytes{}
             .Header()
             .Library(2)
             .Code(R::BinaryArray)
             .I32(1)
             .Code(A::Single)
             .I32(1)
             .I32(1)
             .Code(B::Class)
             .Str("Item")
             .I32(2)
             .Null()
             .End()
             .s,
         [](const Document& d) { EXPECT_EQ(d.Array(*d.Root()).element.className, "Item"); }},
        {"a library record in place, just before the nested class that names it",
         Bytes{}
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
             .s,
         [](const Document& d) {
             // The library record takes no slot: the class and the null use up the array's length
             // of 2. It is still a record in the document's list, between the array that contains
             // it and the class that names it, which makes three.
             ASSERT_EQ(d.records.size(), 3u);
             EXPECT_EQ(d.records[1].type, RecordType::BinaryLibrary);
             EXPECT_EQ(d.LayoutOf(*d.Find(2)).libraryId, 5);
         }},
        {"a root that is not the first record, header with another root id",
         Bytes{}.Header(3).String(2, "a").String(3, "root").End().s,
         [](const Document& d) { EXPECT_EQ(d.Text(*d.Root()), "root"); }},
        {"a long string with a two-byte length", Bytes{}.Header().String(1, std::string(300, 'z')).End().s,
         [](const Document& d) { EXPECT_EQ(d.Text(*d.Root()).size(), 300u); }},
        {"negative ids of class records nobody refers to",
         Bytes{}.Header().Code(R::ArraySingleObject).I32(1).I32(2).Empty(-3).Empty(-4).End().s,
         [](const Document& d) { EXPECT_EQ(d.Find(-4)->type, RecordType::SystemClassWithMembers); }},
    };
}

TEST(NrbfReader, EveryRecordTypeReadsAndWritesBack) {
    for (const ValidCase& c : ValidCases()) {
        SCOPED_TRACE(c.name);
        Document doc = ReadValid(c.bytes);
        // A failed read has been recorded already and left an empty document, so the check is
        // skipped instead of running on a null root.
        if (doc.Root()) c.check(doc);
    }
}

TEST(NrbfReader, WriterMadeDocumentsReadAndWriteBack) {
    for (const Document& made : {samples::RunSave(), samples::Profile(), samples::Large(1)}) {
        // Here the bytes come from the writer, so this shows that reader and writer agree with
        // each other; the hand-laid cases above tie both to the format.
        const std::string bytes = Write(made);
        ReadValid(bytes);
    }
}

// The document's names and strings point into the stream: one read from a string that dies
// with the call must keep the string, and a copy of it must still read after the original is gone.
TEST(NrbfReader, ADocumentReadFromAStringItIsHandedKeepsTheBytes) {
    auto read = [] {
        std::string bytes = Bytes{}.Header().String(1, "a string too long for any small-string buffer").End().s;
        return Read(std::move(bytes));
    };
    auto doc = read();
    ASSERT_TRUE(doc.ok()) << doc.error();
    std::optional<Document> copy = *doc;
    doc = Read(std::string(Bytes{}.Header().String(1, "another string, just as long as the first").End().s));
    ASSERT_TRUE(doc.ok()) << doc.error();
    EXPECT_EQ(copy->Text(*copy->Root()), "a string too long for any small-string buffer");
    EXPECT_EQ(doc->Text(*doc->Root()), "another string, just as long as the first");
    EXPECT_EQ(Write(*copy), Bytes{}.Header().String(1, "a string too long for any small-string buffer").End().s);
}

struct BadCase {
    const char* name;
    std::string bytes;
    std::string message;  // the whole error: what, then where
};

// The expected offsets can be worked out by hand. The first record after the header has its type
// code at 17 and its id at 18. The head of an ArraySingleObject is 1 + 4 + 4 = 9 bytes, so its
// first element is at 26. A string record with the text "a" is 1 + 4 + 1 + 1 = 7 bytes, so a
// second one starts at 33, which is where the duplicate id is reported.
std::vector<BadCase> BadCases() {
    // Entries copy this with Bytes{h} before adding to it, because the building methods change the
    // object they are called on.
    const Bytes h = Bytes{}.Header();  // 17 bytes
    // Some limits rest on arithmetic. 65536 x 65536 is 2^32, which wraps to 0 in 32 bits, so the
    // element count needs a wider type. As a string length, FF FF FF FF 07 is 2^31 - 1, and 0F as
    // the last byte goes beyond 31 bits. 81 00 spells the length 1 with a needless second byte;
    // accepting it would break the byte-for-byte write-back. A huge object array fails only at its
    // first missing element, since a short run of nulls could rightly fill it.
    return {
        {"empty input", "", "empty input"},
        {"no stream header", Bytes{}.Code(R::BinaryObjectString).s,
         "not a serialization stream: it starts with record type 6"},
        {"unsupported version", Bytes{}.Code(R::SerializedStreamHeader).I32(1).I32(-1).I32(2).I32(0).End().s,
         "unsupported format version 2.0 at offset 9"},
        {"missing end record", Bytes{h}.String(1, "a").s, "missing end record at offset 24"},
        {"bytes after the end record", Bytes{h}.String(1, "a").End().U8(0).U8(0).s,
         "2 bytes after the end record at offset 25"},
        {"record type the format does not define", Bytes{h}.U8(19).End().s, "unknown record type 19 at offset 17"},
        {"record type far out of range", Bytes{h}.U8(0xFF).End().s, "unknown record type 255 at offset 17"},
        {"method call", Bytes{h}.Code(R::MethodCall).End().s,
         "method call and return records are not supported at offset 17"},
        {"second header", Bytes{h}.Header().End().s, "second stream header at offset 17"},
        {"value record outside an object", Bytes{h}.Null().End().s, "ObjectNull record outside an object at offset 17"},
        {"end record inside an object", Bytes{h}.Code(R::ArraySingleObject).I32(1).I32(1).End().s,
         "end record inside an object at offset 26"},
        {"primitive type code 0", Bytes{h}.Code(R::ArraySinglePrimitive).I32(1).I32(0).U8(0).End().s,
         "invalid primitive type code 0 at offset 26"},
        {"primitive type code 4, unused", Bytes{h}.Code(R::ArraySinglePrimitive).I32(1).I32(0).U8(4).End().s,
         "invalid primitive type code 4 at offset 26"},
        {"primitive type Null in a typed member",
         Bytes{h}.Code(R::ArraySingleObject).I32(1).I32(1).Code(R::MemberPrimitiveTyped).U8(17).End().s,
         "invalid primitive type code 17 at offset 27"},
        {"primitive type String in an array", Bytes{h}.Code(R::ArraySinglePrimitive).I32(1).I32(0).U8(18).End().s,
         "invalid primitive type code 18 at offset 26"},
        {"member type code out of range",
         Bytes{h}.Code(R::SystemClassWithMembersAndTypes).I32(1).Str("C").I32(1).Str("a").U8(8).End().s,
         "unknown member type code 8 at offset 30"},
        {"array type out of range", Bytes{h}.Code(R::BinaryArray).I32(1).U8(6).End().s,
         "unknown array type 6 at offset 22"},
        {"rank 0", Bytes{h}.Code(R::BinaryArray).I32(1).Code(A::Rectangular).I32(0).End().s,
         "array rank 0 outside 1 to 32 at offset 23"},
        {"single array of rank 2", Bytes{h}.Code(R::BinaryArray).I32(1).Code(A::Single).I32(2).End().s,
         "Single array of rank 2 at offset 23"},
        {"negative array length", Bytes{h}.Code(R::ArraySinglePrimitive).I32(1).I32(-1).Code(P::Int32).End().s,
         "negative array length -1 at offset 22"},
        {"negative BinaryArray length",
         Bytes{h}
             .Code(R::BinaryArray)
             .I32(1)
             .Code(A::Rectangular)
             .I32(2)
             .I32(3)
             .I32(-2)
             .Code(B::Primitive)
             .Code(P::Int32)
             .End()
             .s,
         "negative array length -2 at offset 31"},
        {"negative member count", Bytes{h}.Code(R::SystemClassWithMembers).I32(1).Str("C").I32(-1).End().s,
         "negative member count -1 at offset 24"},
        {"member count larger than the file",
         Bytes{h}.Code(R::SystemClassWithMembers).I32(1).Str("C").I32(1000000).End().s,
         "member count 1000000 does not fit in the bytes left at offset 24"},
        {"huge primitive array in a tiny file",
         Bytes{h}.Code(R::ArraySinglePrimitive).I32(1).I32(0x7FFFFFFF).Code(P::Int32).End().s,
         "array of 2147483647 Int32 elements does not fit in the 1 bytes left at offset 27"},
        {"huge rectangular array",
         Bytes{h}
             .Code(R::BinaryArray)
             .I32(1)
             .Code(A::Rectangular)
             .I32(2)
             .I32(65536)
             .I32(65536)
             .Code(B::Primitive)
             .Code(P::Boolean)
             .End()
             .s,
         "array of more than 2^31 elements at offset 27"},
        {"huge object array, no elements", Bytes{h}.Code(R::ArraySingleObject).I32(1).I32(0x7FFFFFFF).End().s,
         "end record inside an object at offset 26"},
        {"string longer than the file",
         Bytes{h}.Code(R::BinaryObjectString).I32(1).Raw("\xFF\xFF\xFF\xFF\x07", 5).Raw("ab").End().s,
         "string of 2147483647 bytes runs past the end at offset 22"},
        {"string length of more than 31 bits",
         Bytes{h}.Code(R::BinaryObjectString).I32(1).Raw("\xFF\xFF\xFF\xFF\x0F", 5).End().s,
         "string length out of range at offset 22"},
        {"string length not in its shortest form",
         Bytes{h}.Code(R::BinaryObjectString).I32(1).Raw("\x81\x00", 2).Raw("a").End().s,
         "string length not in its shortest form at offset 22"},
        {"Boolean neither 0 nor 1",
         Bytes{h}.Code(R::ArraySinglePrimitive).I32(1).I32(2).Code(P::Boolean).U8(1).U8(2).End().s,
         "Boolean value 2 is neither 0 nor 1 at offset 28"},
        {"Char that is not UTF-8", Bytes{h}.Code(R::ArraySinglePrimitive).I32(1).I32(1).Code(P::Char).U8(0xFF).End().s,
         "invalid UTF-8 in a Char at offset 27"},
        {"Char as a surrogate",
         Bytes{h}.Code(R::ArraySinglePrimitive).I32(1).I32(1).Code(P::Char).Raw("\xED\xA0\x80", 3).End().s,
         "invalid UTF-8 in a Char at offset 27"},
        {"duplicate object ids",
         Bytes{h}.Code(R::ArraySingleObject).I32(1).I32(2).String(2, "a").String(2, "b").End().s,
         "duplicate object id 2 at offset 33"},
        {"duplicate library ids", Bytes{h}.Library(2).Library(2).End().s, "duplicate library id 2 at offset 27"},
        {"object id 0", Bytes{h}.String(0, "a").End().s, "object id 0 is not positive at offset 18"},
        {"string with a negative id", Bytes{h}.String(-2, "a").End().s, "object id -2 is not positive at offset 18"},
        {"array with a negative id", Bytes{h}.Code(R::ArraySinglePrimitive).I32(-1).I32(0).Code(P::Int32).End().s,
         "object id -1 is not positive at offset 18"},
        {"library id 0", Bytes{h}.Library(0).End().s, "library id 0 is not positive at offset 18"},
        {"dangling reference", Bytes{h}.Code(R::ArraySingleObject).I32(1).I32(1).Ref(9).End().s,
         "reference to object 9, which the stream does not hold at offset 26"},
        {"reference to id 0", Bytes{h}.Code(R::ArraySingleObject).I32(1).I32(1).Ref(0).End().s,
         "reference to object id 0, which is not positive at offset 26"},
        {"missing root", Bytes{}.Header(5).String(1, "a").End().s, "root object 5 is missing at offset 1"},
        {"class record naming an unknown library",
         Bytes{h}.Code(R::ClassWithMembers).I32(1).Str("C").I32(0).I32(7).End().s, "unknown library 7 at offset 28"},
        {"member type naming an unknown library",
         Bytes{h}
             .Code(R::SystemClassWithMembersAndTypes)
             .I32(1)
             .Str("C")
             .I32(1)
             .Str("a")
             .Code(B::Class)
             .Str("K")
             .I32(3)
             .End()
             .s,
         "unknown library 3 at offset 33"},
        {"ClassWithId of an unknown class", Bytes{h}.Code(R::ClassWithId).I32(1).I32(7).End().s,
         "unknown class id 7 at offset 22"},
        {"run of nulls overrunning the array",
         Bytes{h}.Code(R::ArraySingleObject).I32(1).I32(3).Null().Code(R::ObjectNullMultiple256).U8(3).End().s,
         "run of 3 nulls overruns the array by 1 at offset 27"},
        {"run of zero nulls",
         Bytes{h}.Code(R::ArraySingleObject).I32(1).I32(3).Code(R::ObjectNullMultiple).I32(0).End().s,
         "run of 0 nulls at offset 26"},
        {"run of nulls as a class member",
         Bytes{h}
             .Code(R::SystemClassWithMembers)
             .I32(1)
             .Str("C")
             .I32(1)
             .Str("a")
             .Code(R::ObjectNullMultiple256)
             .U8(2)
             .End()
             .s,
         "run of nulls in place of a class member at offset 30"},
        {"class record inside a string array", Bytes{h}.Code(R::ArraySingleString).I32(1).I32(1).Empty(2).End().s,
         "SystemClassWithMembers record in a string array at offset 26"},
        {"library not followed by an object",
         Bytes{h}.Code(R::ArraySingleObject).I32(1).I32(1).Library(2).Null().End().s,
         "library record not followed by an object record at offset 35"},
    };
}

TEST(NrbfReader, MalformedInputIsRejectedWithItsReasonAndOffset) {
    for (const BadCase& c : BadCases()) {
        SCOPED_TRACE(c.name);
        auto doc = Read(c.bytes);
        // ASSERT, because a document that was read has no error text for the next line to compare.
        ASSERT_FALSE(doc.ok());
        // The whole text is compared, so a change in wording, in the offset or in which check
        // comes first shows up here.
        EXPECT_EQ(doc.error(), c.message);
    }
}

TEST(NrbfReader, NestingBeyondTheLimitIsRejected) {
    // Lays depth - 1 object arrays, each holding the next as its only element, with a string in
    // the innermost. The string counts as a level too: nested(3) is array 1, array 2 and string 3.
    // The loop counter serves as the id, which keeps ids unique and makes array 1 the root.
    auto nested = [](int depth) {
        Bytes b = Bytes{}.Header();
        for (int i = 1; i < depth; ++i) b.Code(R::ArraySingleObject).I32(i).I32(1);
        b.String(depth, "deepest");
        return b.End().s;
    };
    // Exactly the limit passes and one level more fails, which pins the boundary from both sides.
    EXPECT_TRUE(Read(nested(kMaxDepth)).ok());
    auto deep = Read(nested(kMaxDepth + 1));
    ASSERT_FALSE(deep.ok());
    // With 64 array heads of 9 bytes before it, the string at level 65 starts at 17 + 9 * 64 =
    // 593. The 64 in the text is a literal, so a new kMaxDepth means changing it here as well.
    EXPECT_EQ(deep.error(), "records nested deeper than 64 at offset " + std::to_string(17 + 9 * kMaxDepth));
    // Far beyond the limit, the stack is never at risk.
    EXPECT_FALSE(Read(nested(200000)).ok());
}

#if defined(__SANITIZE_ADDRESS__)
// GCC announces AddressSanitizer by defining a macro, while Clang answers through __has_feature,
// so both have to be asked.
constexpr bool kSanitized = true;
#elif defined(__has_feature)
// The call stands under its own check, since a compiler without __has_feature could not parse it.
constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

// The address space this process holds now, in bytes.
size_t AddressSpace() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    statm >> pages;
    return pages * static_cast<size_t>(::sysconf(_SC_PAGESIZE));
}

// 100 MB of null records in one object array: a byte each in the file, and they must not
// cost the reader a value each. The child reads them with 200 MB of address space above
// what it inherits (the tests before it in the same process hold some), which a
// sanitizer's shadow memory would break: there the stream is read without the limit.
TEST(NrbfReader, AHundredMegabytesOfNullRecordsReadInLittleMemory) {
    constexpr int32_t kNulls = 100 << 20;
    auto readNulls = [] {
        const std::string head = Bytes{}.Header().Code(R::ArraySingleObject).I32(1).I32(kNulls).s;
        std::string bytes(head.size() + kNulls + 1, static_cast<char>(R::ObjectNull));
        bytes.replace(0, head.size(), head);
        bytes.back() = static_cast<char>(R::MessageEnd);
        auto doc = Read(bytes);
        return doc.ok() && doc->records.size() == 1 && doc->records[0].values.size() == 1 &&
               doc->records[0].values[0].Slots() == kNulls;
    };
    if (kSanitized) {
        EXPECT_TRUE(readNulls());
        return;
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlim_t budget = AddressSpace() + (200 << 20);
        const rlimit limit{budget, budget};
        ::setrlimit(RLIMIT_AS, &limit);
        try {
            ::_exit(readNulls() ? 0 : 1);
        } catch (...) {
            ::_exit(2);  // bad_alloc: the limit was reached
        }
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: read wrongly, 2: ran out of memory";
}

TEST(NrbfReader, EveryTruncationOfAValidFileIsAnError) {
    for (const Document& made : {samples::RunSave(), samples::Profile()}) {
        const std::string bytes = Write(made);
        // The loop stops one short of the full size: the longest prefix lacks only the single byte
        // of the end record and must still be refused. The work grows with the square of the size,
        // as a sample of 1000 bytes means 1000 reads over 499500 bytes in total, so samples used
        // here have to stay small.
        for (size_t n = 0; n < bytes.size(); ++n) {
            // A view of the same bytes, so taking a prefix copies nothing.
            auto doc = Read(std::string_view(bytes).substr(0, n));
            ASSERT_FALSE(doc.ok()) << "accepted the first " << n << " bytes";
            // The empty prefix gives "empty input", which carries no offset.
            if (n > 0) {
                EXPECT_NE(doc.error().find(" at offset "), std::string::npos) << doc.error();
            }
        }
    }
}

}  // namespace
}  // namespace nrbf
