#include "persistence/nrbf/Reader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace nrbf {

static_assert(std::endian::native == std::endian::little, "values are copied as they lie in the stream");

namespace {

bool IsObjectRecord(uint8_t code) { return (code >= 1 && code <= 7) || (code >= 15 && code <= 17); }

std::string Num(int64_t v) { return std::to_string(v); }

// Member names given room before they are read.
constexpr size_t kNamesAhead = 256;

// Which records a value slot accepts.
enum class Slot { Member, Element, StringElement };

class Parser {
public:
    explicit Parser(std::string_view bytes) : p_(reinterpret_cast<const uint8_t*>(bytes.data())), n_(bytes.size()) {}

    Result<Document> Run();

private:
    bool Fail(size_t at, const std::string& what) {
        if (error_.empty()) error_ = what + " at offset " + Num(static_cast<int64_t>(at));
        return false;
    }
    size_t Left() const { return n_ - pos_; }
    std::string_view View(size_t at, size_t len) const { return {reinterpret_cast<const char*>(p_ + at), len}; }
    bool Need(size_t k) { return Left() >= k || Fail(pos_, "unexpected end of data"); }
    bool U8(uint8_t& v) {
        if (!Need(1)) return false;
        v = p_[pos_++];
        return true;
    }
    bool I32(int32_t& v) {
        if (!Need(4)) return false;
        std::memcpy(&v, p_ + pos_, 4);
        pos_ += 4;
        return true;
    }
    bool Count(int32_t& v, const char* what);
    bool String(std::string_view& out);
    bool Char(uint64_t& codePoint);
    bool PrimitiveCode(PrimitiveType& type);
    bool ReadPrimitive(PrimitiveType type, Primitive& out);
    bool RawElements(PrimitiveType type, int64_t count, std::string_view& raw);
    bool TypeInfo(MemberType& type, uint8_t code);
    bool Library();
    bool ObjectId(int32_t& id, bool mustBePositive);
    bool ClassRecord(int depth, RecordType type, Record& rec);
    bool ArrayRecord(int depth, RecordType type, Record& rec, ArrayPart& array);
    bool Object(int depth, uint32_t& index);
    bool ReadValue(int depth, Slot slot, int64_t room, Value& v);
    bool Elements(int depth, Slot slot, int64_t count, std::vector<Value>& out);
    bool OtherRecord(size_t at, uint8_t code, const char* where);

    const uint8_t* p_;
    size_t n_;
    size_t pos_ = 0;
    std::string error_;
    Document doc_;
    std::unordered_set<int32_t> libraries_;
    std::unordered_map<int32_t, uint32_t> layoutById_;
    std::vector<std::pair<int32_t, size_t>> references_;  // (id, offset) in file order
    size_t owed_ = 0;                                     // member values room was set aside for and not read yet
};

bool Parser::Count(int32_t& v, const char* what) {
    const size_t at = pos_;
    if (!I32(v)) return false;
    if (v < 0) return Fail(at, std::string("negative ") + what + " " + Num(v));
    return true;
}

// Length-prefixed UTF-8: the length in 7-bit groups, low group first, at most 5 bytes.
bool Parser::String(std::string_view& out) {
    const size_t at = pos_;
    uint32_t len = 0;
    for (int i = 0;; ++i) {
        uint8_t b;
        if (!U8(b)) return false;
        if (i == 4 && b > 0x07) return Fail(at, "string length out of range");
        len |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
        if (!(b & 0x80)) {
            // A longer form would not survive writing back byte for byte.
            if (i > 0 && b == 0) return Fail(at, "string length not in its shortest form");
            break;
        }
    }
    if (len > Left()) return Fail(at, "string of " + Num(len) + " bytes runs past the end");
    out = View(pos_, len);
    pos_ += len;
    return true;
}

// One UTF-16 code unit written as UTF-8, as .NET writes a char.
bool Parser::Char(uint64_t& codePoint) {
    const size_t at = pos_;
    uint8_t b0;
    if (!U8(b0)) return false;
    if (b0 < 0x80) {
        codePoint = b0;
        return true;
    }
    int extra;
    uint32_t v;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        v = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        v = b0 & 0x0F;
    } else {
        return Fail(at, "invalid UTF-8 in a Char");
    }
    for (int i = 0; i < extra; ++i) {
        uint8_t b;
        if (!U8(b)) return false;
        if ((b & 0xC0) != 0x80) return Fail(at, "invalid UTF-8 in a Char");
        v = v << 6 | (b & 0x3F);
    }
    if ((extra == 1 && v < 0x80) || (extra == 2 && v < 0x800) || (v >= 0xD800 && v <= 0xDFFF))
        return Fail(at, "invalid UTF-8 in a Char");
    codePoint = v;
    return true;
}

bool Parser::PrimitiveCode(PrimitiveType& type) {
    const size_t at = pos_;
    uint8_t c;
    if (!U8(c)) return false;
    if (c < 1 || c > 16 || c == 4) return Fail(at, "invalid primitive type code " + Num(c));
    type = static_cast<PrimitiveType>(c);
    return true;
}

bool Parser::ReadPrimitive(PrimitiveType type, Primitive& out) {
    out.type = type;
    const size_t at = pos_;
    if (type == PrimitiveType::Char) {
        uint64_t codePoint = 0;
        if (!Char(codePoint)) return false;
        out.bits = codePoint;
        return true;
    }
    if (type == PrimitiveType::Decimal) {
        out.bits = doc_.decimals.size();
        return String(doc_.decimals.emplace_back());
    }
    const size_t size = static_cast<size_t>(WireSize(type));
    if (!Need(size)) return false;
    out.bits = 0;
    std::memcpy(&out.bits, p_ + pos_, size);
    pos_ += size;
    if (type == PrimitiveType::Boolean && out.bits > 1)
        return Fail(at, "Boolean value " + Num(static_cast<int64_t>(out.bits)) + " is neither 0 nor 1");
    return true;
}

bool Parser::RawElements(PrimitiveType type, int64_t count, std::string_view& raw) {
    const size_t at = pos_;
    const int size = WireSize(type);
    // Chars and Decimals take at least one byte each.
    const uint64_t least = static_cast<uint64_t>(count) * static_cast<uint64_t>(std::max(size, 1));
    if (least > Left())
        return Fail(at, "array of " + Num(count) + " " + Name(type) + " elements does not fit in the " +
                            Num(static_cast<int64_t>(Left())) + " bytes left");
    if (size > 0) {
        raw = View(pos_, static_cast<size_t>(least));
        if (type == PrimitiveType::Boolean) {
            for (size_t i = 0; i < raw.size(); ++i)
                if (static_cast<uint8_t>(raw[i]) > 1)
                    return Fail(at + i, "Boolean value " + Num(static_cast<uint8_t>(raw[i])) + " is neither 0 nor 1");
        }
        pos_ += static_cast<size_t>(least);
        return true;
    }
    Primitive element;
    for (int64_t i = 0; i < count; ++i)
        if (!ReadPrimitive(type, element)) return false;
    raw = View(at, pos_ - at);
    return true;
}

// The additional information that follows a member or element type code.
bool Parser::TypeInfo(MemberType& type, uint8_t code) {
    type.type = static_cast<BinaryType>(code);
    switch (type.type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: return PrimitiveCode(type.primitive);
        case BinaryType::SystemClass: return String(type.className);
        case BinaryType::Class: {
            if (!String(type.className)) return false;
            const size_t at = pos_;
            if (!I32(type.libraryId)) return false;
            if (!libraries_.count(type.libraryId)) return Fail(at, "unknown library " + Num(type.libraryId));
            return true;
        }
        default: return true;
    }
}

bool Parser::Library() {
    const size_t at = pos_++;
    Record rec;
    rec.type = RecordType::BinaryLibrary;
    rec.offset = static_cast<uint32_t>(at);
    const size_t idAt = pos_;
    if (!I32(rec.id)) return false;
    if (rec.id <= 0) return Fail(idAt, "library id " + Num(rec.id) + " is not positive");
    std::string_view name;
    if (!String(name)) return false;
    if (!libraries_.insert(rec.id).second) return Fail(idAt, "duplicate library id " + Num(rec.id));
    doc_.AddText(std::move(rec), name);
    return true;
}

// Arrays and strings must have positive ids; class records may have negative ones when
// nothing refers to them.
bool Parser::ObjectId(int32_t& id, bool mustBePositive) {
    const size_t at = pos_;
    if (!I32(id)) return false;
    if (id == 0 || (mustBePositive && id < 0)) return Fail(at, "object id " + Num(id) + " is not positive");
    return true;
}

bool Parser::ClassRecord(int depth, RecordType type, Record& rec) {
    if (type == RecordType::ClassWithId) {
        if (!ObjectId(rec.id, false)) return false;
        const size_t at = pos_;
        int32_t classId;
        if (!I32(classId)) return false;
        auto it = layoutById_.find(classId);
        if (it == layoutById_.end()) return Fail(at, "unknown class id " + Num(classId));
        rec.part = it->second;
    } else {
        ClassLayout layout;
        layout.typed =
            type == RecordType::SystemClassWithMembersAndTypes || type == RecordType::ClassWithMembersAndTypes;
        std::string_view name;
        if (!ObjectId(rec.id, false) || !String(name)) return false;
        layout.name = name;
        const size_t countAt = pos_;
        int32_t count;
        if (!Count(count, "member count")) return false;
        if (static_cast<size_t>(count) > Left())
            return Fail(countAt, "member count " + Num(count) + " does not fit in the bytes left");
        // Room for the names of a class of ordinary size is set aside at once, for more only
        // as they are read: a claimed count costs nothing. Room for the types follows once
        // the names have shown the count is real.
        layout.memberNames.reserve(std::min<size_t>(static_cast<size_t>(count), kNamesAhead));
        for (int32_t i = 0; i < count; ++i)
            if (!String(layout.memberNames.emplace_back())) return false;
        if (layout.typed) {
            if (!Need(static_cast<size_t>(count))) return false;
            layout.memberTypes.reserve(static_cast<size_t>(count));
            for (int32_t i = 0; i < count; ++i) {
                const uint8_t code = p_[pos_ + static_cast<size_t>(i)];
                if (code > 7) return Fail(pos_ + static_cast<size_t>(i), "unknown member type code " + Num(code));
            }
            const size_t codes = pos_;
            pos_ += static_cast<size_t>(count);
            for (int32_t i = 0; i < count; ++i)
                if (!TypeInfo(layout.memberTypes.emplace_back(), p_[codes + static_cast<size_t>(i)])) return false;
        }
        if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes) {
            const size_t at = pos_;
            if (!I32(layout.libraryId)) return false;
            if (!libraries_.count(layout.libraryId)) return Fail(at, "unknown library " + Num(layout.libraryId));
        }
        layout.classId = rec.id;
        rec.part = static_cast<uint32_t>(doc_.layouts.size());
        layoutById_.emplace(rec.id, rec.part);
        doc_.layouts.push_back(std::move(layout));
    }
    // Nested records may add layouts, so the layout is looked up again for each member.
    // A repeated layout costs its stream a few bytes, so room for its members is set aside
    // only while every member value the stream still owes, a byte each at least, fits in
    // the bytes left; otherwise the values take memory only as they are read.
    const size_t count = doc_.layouts[rec.part].memberNames.size();
    const bool reserved = owed_ + count <= Left();
    if (reserved) {
        rec.values.reserve(count);
        owed_ += count;
    }
    for (size_t i = 0; i < count; ++i) {
        const ClassLayout& layout = doc_.layouts[rec.part];
        Value& v = rec.values.emplace_back();
        if (layout.typed && layout.memberTypes[i].type == BinaryType::Primitive) {
            v.kind = Value::Kind::Primitive;
            if (!ReadPrimitive(layout.memberTypes[i].primitive, v.primitive)) return false;
        } else if (!ReadValue(depth, Slot::Member, 1, v)) {
            return false;
        }
        if (reserved) --owed_;
    }
    return true;
}

bool Parser::ArrayRecord(int depth, RecordType type, Record& rec, ArrayPart& array) {
    if (!ObjectId(rec.id, true)) return false;
    if (type != RecordType::BinaryArray) {
        int32_t length;
        if (!Count(length, "array length")) return false;
        array.lengths.assign(1, length);
        if (type == RecordType::ArraySinglePrimitive) {
            array.element.type = BinaryType::Primitive;
            return PrimitiveCode(array.element.primitive) && RawElements(array.element.primitive, length, array.raw);
        }
        const bool strings = type == RecordType::ArraySingleString;
        array.element.type = strings ? BinaryType::String : BinaryType::Object;
        return Elements(depth, strings ? Slot::StringElement : Slot::Element, length, rec.values);
    }
    const size_t shapeAt = pos_;
    uint8_t shape;
    if (!U8(shape)) return false;
    if (shape > 5) return Fail(shapeAt, "unknown array type " + Num(shape));
    array.shape = static_cast<ArrayShape>(shape);
    const size_t rankAt = pos_;
    int32_t rank;
    if (!I32(rank)) return false;
    if (rank < 1 || rank > 32) return Fail(rankAt, "array rank " + Num(rank) + " outside 1 to 32");
    if (array.shape != ArrayShape::Rectangular && array.shape != ArrayShape::RectangularOffset && rank != 1)
        return Fail(rankAt, std::string(Name(array.shape)) + " array of rank " + Num(rank));
    const size_t lengthsAt = pos_;
    if (!Need(static_cast<size_t>(rank) * (HasLowerBounds(array.shape) ? 8 : 4))) return false;
    array.lengths.resize(static_cast<size_t>(rank));
    int64_t count = 1;
    for (int32_t& len : array.lengths) {
        if (!Count(len, "array length")) return false;
        count *= len;  // at most 2^31 * 2^31: no overflow
        if (count > INT32_MAX) return Fail(lengthsAt, "array of more than 2^31 elements");
    }
    if (HasLowerBounds(array.shape)) {
        array.lowerBounds.resize(static_cast<size_t>(rank));
        for (int32_t& bound : array.lowerBounds)
            if (!I32(bound)) return false;
    }
    const size_t codeAt = pos_;
    uint8_t code;
    if (!U8(code)) return false;
    if (code > 7) return Fail(codeAt, "unknown member type code " + Num(code));
    if (!TypeInfo(array.element, code)) return false;
    if (array.element.type == BinaryType::Primitive) return RawElements(array.element.primitive, count, array.raw);
    return Elements(depth, array.element.type == BinaryType::String ? Slot::StringElement : Slot::Element, count,
                    rec.values);
}

// A class, string or array record at pos_; appended to the document in file order,
// before the records nested in it.
bool Parser::Object(int depth, uint32_t& index) {
    const size_t at = pos_;
    if (depth > kMaxDepth) return Fail(at, "records nested deeper than " + Num(kMaxDepth));
    const auto type = static_cast<RecordType>(p_[pos_++]);
    index = static_cast<uint32_t>(doc_.records.size());
    doc_.records.emplace_back();
    Record rec;
    rec.type = type;
    rec.offset = static_cast<uint32_t>(at);
    bool ok;
    // Parts are added before what is nested in them is read, and stay where they are.
    if (type == RecordType::BinaryObjectString) {
        rec.part = static_cast<uint32_t>(doc_.texts.size());
        ok = ObjectId(rec.id, true) && String(doc_.texts.emplace_back());
    } else if (type == RecordType::BinaryArray || type >= RecordType::ArraySinglePrimitive) {
        rec.part = static_cast<uint32_t>(doc_.arrays.size());
        ok = ArrayRecord(depth, type, rec, doc_.arrays.emplace_back());
    } else {
        ok = ClassRecord(depth, type, rec);
    }
    doc_.records[index] = std::move(rec);
    return ok;
}

bool Parser::OtherRecord(size_t at, uint8_t code, const char* where) {
    switch (code) {
        case static_cast<uint8_t>(RecordType::SerializedStreamHeader): return Fail(at, "second stream header");
        case static_cast<uint8_t>(RecordType::MessageEnd): return Fail(at, std::string("end record ") + where);
        case static_cast<uint8_t>(RecordType::MethodCall):
        case static_cast<uint8_t>(RecordType::MethodReturn):
            return Fail(at, "method call and return records are not supported");
        default: return Fail(at, "unknown record type " + Num(code));
    }
}

bool Parser::ReadValue(int depth, Slot slot, int64_t room, Value& v) {
    bool afterLibrary = false;
    for (;;) {
        const size_t at = pos_;
        if (!Need(1)) return false;
        const uint8_t code = p_[pos_];
        if (code == static_cast<uint8_t>(RecordType::BinaryLibrary)) {
            if (!Library()) return false;
            afterLibrary = true;
            continue;
        }
        if (IsObjectRecord(code)) {
            if (slot == Slot::StringElement && code != static_cast<uint8_t>(RecordType::BinaryObjectString))
                return Fail(at, std::string(Name(static_cast<RecordType>(code))) + " record in a string array");
            v.kind = Value::Kind::Record;
            return Object(depth + 1, v.record);
        }
        // Libraries are kept in front of the record they stand before.
        if (afterLibrary) return Fail(at, "library record not followed by an object record");
        switch (static_cast<RecordType>(code)) {
            case RecordType::MemberPrimitiveTyped:
                if (slot == Slot::StringElement) return Fail(at, "MemberPrimitiveTyped record in a string array");
                ++pos_;
                v.kind = Value::Kind::TypedPrimitive;
                return PrimitiveCode(v.primitive.type) && ReadPrimitive(v.primitive.type, v.primitive);
            case RecordType::MemberReference:
                ++pos_;
                v.kind = Value::Kind::Reference;
                if (!I32(v.id)) return false;
                if (v.id <= 0) return Fail(at, "reference to object id " + Num(v.id) + ", which is not positive");
                references_.emplace_back(v.id, at);
                return true;
            case RecordType::ObjectNull:
                ++pos_;
                v.kind = Value::Kind::Null;
                return true;
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                if (slot == Slot::Member) return Fail(at, "run of nulls in place of a class member");
                ++pos_;
                if (code == static_cast<uint8_t>(RecordType::ObjectNullMultiple256)) {
                    uint8_t n;
                    if (!U8(n)) return false;
                    v.kind = Value::Kind::Nulls256;
                    v.id = n;
                } else {
                    if (!I32(v.id)) return false;
                    v.kind = Value::Kind::Nulls;
                }
                if (v.id < 1) return Fail(at, "run of " + Num(v.id) + " nulls");
                if (v.id > room)
                    return Fail(at, "run of " + Num(v.id) + " nulls overruns the array by " + Num(v.id - room));
                return true;
            }
            default: return OtherRecord(at, code, "inside an object");
        }
    }
}

// Elements grow as they are read, never by the length the array claims. Null records
// in a row take a byte of the stream each and are kept as one value that counts them.
bool Parser::Elements(int depth, Slot slot, int64_t count, std::vector<Value>& out) {
    while (count > 0) {
        const size_t most = std::min(static_cast<size_t>(count), Left());
        size_t nulls = 0;
        while (nulls < most && p_[pos_ + nulls] == static_cast<uint8_t>(RecordType::ObjectNull)) ++nulls;
        Value& v = out.emplace_back();
        if (nulls > 0) {
            pos_ += nulls;
            count -= static_cast<int64_t>(nulls);
            if (nulls > 1) {
                v.kind = Value::Kind::NullRecords;
                v.id = static_cast<int32_t>(nulls);
            }
            continue;
        }
        if (!ReadValue(depth, slot, count, v)) return false;
        count -= v.Slots();
    }
    return true;
}

Result<Document> Parser::Run() {
    if (n_ == 0) return platform::Error{"empty input"};
    if (p_[0] != static_cast<uint8_t>(RecordType::SerializedStreamHeader))
        return platform::Error{"not a serialization stream: it starts with record type " + Num(p_[0])};
    pos_ = 1;
    Header& h = doc_.header;
    if (I32(h.rootId) && I32(h.headerId) && I32(h.majorVersion) && I32(h.minorVersion) &&
        (h.majorVersion != 1 || h.minorVersion != 0))
        Fail(9, "unsupported format version " + Num(h.majorVersion) + "." + Num(h.minorVersion));
    while (error_.empty()) {
        const size_t at = pos_;
        if (pos_ == n_) {
            Fail(at, "missing end record");
            break;
        }
        const uint8_t code = p_[pos_];
        if (code == static_cast<uint8_t>(RecordType::MessageEnd)) {
            ++pos_;
            if (pos_ != n_) Fail(pos_, Num(static_cast<int64_t>(n_ - pos_)) + " bytes after the end record");
            break;
        }
        uint32_t index;
        if (code == static_cast<uint8_t>(RecordType::BinaryLibrary)) Library();
        else if (IsObjectRecord(code)) Object(1, index);
        else if (code >= static_cast<uint8_t>(RecordType::MemberPrimitiveTyped) &&
                 code <= static_cast<uint8_t>(RecordType::ObjectNullMultiple))
            Fail(at, std::string(Name(static_cast<RecordType>(code))) + " record outside an object");
        else OtherRecord(at, code, "");
    }
    if (error_.empty()) {
        if (const Record* repeat = doc_.IndexIds()) Fail(repeat->offset, "duplicate object id " + Num(repeat->id));
    }
    for (size_t i = 0; error_.empty() && i < references_.size(); ++i)
        if (!doc_.Find(references_[i].first))
            Fail(references_[i].second,
                 "reference to object " + Num(references_[i].first) + ", which the stream does not hold");
    if (error_.empty() && !doc_.Root()) Fail(1, "root object " + Num(h.rootId) + " is missing");
    if (!error_.empty()) return platform::Error{error_};
    return std::move(doc_);
}

}  // namespace

Result<Document> Read(std::string_view bytes) { return Parser(bytes).Run(); }

Result<Document> Read(std::string&& bytes) {
    auto stream = std::make_shared<const std::string>(std::move(bytes));
    auto doc = Parser(*stream).Run();
    if (doc) doc->stream = std::move(stream);
    return doc;
}

}  // namespace nrbf
