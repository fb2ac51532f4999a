#pragma once
// The .NET Remoting Binary Format (MS-NRBF) as a document: every record of a stream in file order, with everything the
// stream says (ids, library records where they stand, repeated class records, how runs
// of nulls were grouped, typed and untyped primitives), so that writing a document that
// was read gives back the same bytes. Names, strings and primitive arrays are views into
// the stream: a document read from a view lives no longer than its bytes, one read from
// a string it was handed keeps that string.
//
// The API:
//   Result<Document> Read(std::string_view bytes)         Reader.h (Read(std::string&&) keeps the bytes)
//   std::string Write(const Document&)                    Writer.h
//   ClassBuilder("Point", library).Int32(...)...Build()   Builder.h: a new document
//   Members::Root(doc) -> Int32("X"), Single(...) ...     Members.h: members by name
//   ToJson(doc)                                           Json.h
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Result.h"

namespace nrbf {

template <class T>
using Result = platform::Result<T>;
using Status = platform::Status;

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

enum class ArrayShape : uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

const char* Name(RecordType type);
const char* Name(BinaryType type);
const char* Name(PrimitiveType type);
const char* Name(ArrayShape shape);

// Bytes of one value on the wire; 0 for Char and Decimal, whose size varies.
int WireSize(PrimitiveType type);
bool HasLowerBounds(ArrayShape shape);

// Packed, so that a Value holding one takes 16 bytes: a stream can be mostly values.
struct [[gnu::packed]] Primitive {
    PrimitiveType type = PrimitiveType::Int32;
    // The value's little-endian bytes, zero-extended; a Char's code point; a Decimal's
    // index in Document::decimals, which keeps the rare Decimal out of every value's size.
    uint64_t bits = 0;

    static Primitive OfInt32(int32_t v);
    static Primitive OfSingle(float v);
    static Primitive OfBoolean(bool v);
    int32_t AsInt32() const { return static_cast<int32_t>(static_cast<uint32_t>(bits)); }
    float AsSingle() const;
    double AsDouble() const;
    bool AsBoolean() const { return bits != 0; }
    // Sign-extended value of the signed integer types.
    int64_t AsSigned() const;
};

// One slot of a class's members or of an array's elements.
struct Value {
    enum class Kind : uint8_t {
        Primitive,       // written bare, by the declared member or element type
        TypedPrimitive,  // a MemberPrimitiveTyped record
        Record,          // an object record written in place: `record` indexes Document::records
        Reference,       // a MemberReference to object `id`
        Null,            // ObjectNull
        Nulls256,        // ObjectNullMultiple256: `id` nulls
        Nulls,           // ObjectNullMultiple: `id` nulls
        NullRecords,     // `id` ObjectNull records in a row, in an array
    };
    Kind kind = Kind::Null;
    Primitive primitive;
    // A value is one of these at a time, so they share their room.
    union {
        uint32_t record;
        int32_t id = 0;
    };

    // How many slots the value fills: a run of nulls fills its count.
    int64_t Slots() const {
        return kind == Kind::Nulls256 || kind == Kind::Nulls || kind == Kind::NullRecords ? id : 1;
    }
};
static_assert(sizeof(Value) == 16);

struct MemberType {
    BinaryType type = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Int32;  // Primitive, PrimitiveArray
    std::string_view className;                      // SystemClass, Class
    int32_t libraryId = 0;                           // Class
};

// Member names and types of a class, shared by the class record that states them and
// every ClassWithId record that repeats them.
struct ClassLayout {
    std::string name;
    std::vector<std::string_view> memberNames;
    std::vector<MemberType> memberTypes;  // empty when the record states no types
    int32_t libraryId = 0;                // 0 for system classes
    int32_t classId = 0;                  // the class record that states it, which ClassWithId names
    bool typed = false;
};

// What only an array record has. Kept apart from Record, so that the many small records
// of a stream do not each carry room for it.
struct ArrayPart {
    // ArraySingle* records have one length and element type Primitive (with its primitive
    // type), Object or String.
    ArrayShape shape = ArrayShape::Single;
    std::vector<int32_t> lengths;
    std::vector<int32_t> lowerBounds;
    MemberType element;
    std::string_view raw;  // primitive elements exactly as in the stream
};

struct Record {
    RecordType type = RecordType::ObjectNull;
    int32_t id = 0;       // object id; library id of a BinaryLibrary
    uint32_t offset = 0;  // where the record starts in the stream it was read from
    // Class records: index into Document::layouts; BinaryLibrary and BinaryObjectString:
    // into Document::texts; arrays: into Document::arrays.
    uint32_t part = 0;

    // Class members in layout order; elements of arrays that are not primitive.
    std::vector<Value> values;

    bool IsClass() const;
    bool IsArray() const;
};

struct Header {
    int32_t rootId = 1;
    int32_t headerId = -1;
    int32_t majorVersion = 1;
    int32_t minorVersion = 0;
};

struct Document {
    Header header;
    // File order; the header and end record are implied. Deques, as a stream of many
    // small records would otherwise hold its records twice over while the table grows.
    std::deque<Record> records;
    std::deque<std::string_view> texts;  // library names and string values
    std::deque<ArrayPart> arrays;
    std::vector<ClassLayout> layouts;
    std::vector<std::string_view> decimals;  // the texts of Decimal values, in file order
    // The stream the views above point into, when the document keeps it; null when it was
    // read from bytes its caller keeps for as long as the document lives.
    std::shared_ptr<const std::string> stream;

    // A record that holds one: its text, its array part.
    std::string_view Text(const Record& r) const { return texts[r.part]; }
    const ArrayPart& Array(const Record& arrayRecord) const { return arrays[arrayRecord.part]; }
    // Elements of an array: the product of its lengths.
    int64_t ElementCount(const Record& arrayRecord) const;
    // Adds a record with its text or array part.
    uint32_t AddText(Record rec, std::string_view text);
    uint32_t AddArray(Record rec, ArrayPart array);

    // The object record with this id, or null. Valid after IndexIds().
    const Record* Find(int32_t objectId) const;
    // Its index in records, or the number of records.
    size_t IndexOf(int32_t objectId) const;
    const Record* Root() const { return Find(header.rootId); }
    const ClassLayout& LayoutOf(const Record& classRecord) const;

    // Rebuilds the lookup by id; gives the first record whose id repeats an earlier
    // one, or null.
    const Record* IndexIds();

private:
    std::vector<std::pair<int32_t, uint32_t>> ids_;  // (object id, record index), sorted
};

}  // namespace nrbf
