#include "persistence/nrbf/Writer.h"

#include <algorithm>
#include <cstring>

namespace nrbf {

namespace {

class Emitter {
public:
    explicit Emitter(const Document& doc) : doc_(doc) {}

    std::string Run() {
        size_t guess = 64;
        for (const Record& r : doc_.records) guess += 16 + r.values.size() * 5;
        for (std::string_view text : doc_.texts) guess += text.size();
        for (const ArrayPart& a : doc_.arrays) guess += a.raw.size();
        out_.reserve(guess);
        U8(static_cast<uint8_t>(RecordType::SerializedStreamHeader));
        I32(doc_.header.rootId);
        I32(doc_.header.headerId);
        I32(doc_.header.majorVersion);
        I32(doc_.header.minorVersion);
        while (next_ < doc_.records.size()) Object(next_);
        U8(static_cast<uint8_t>(RecordType::MessageEnd));
        return std::move(out_);
    }

private:
    void U8(uint8_t v) { out_.push_back(static_cast<char>(v)); }
    void I32(int32_t v) {
        char b[4];
        std::memcpy(b, &v, 4);
        out_.append(b, 4);
    }
    void String(std::string_view s) {
        uint32_t len = static_cast<uint32_t>(s.size());
        while (len >= 0x80) {
            U8(static_cast<uint8_t>(len | 0x80));
            len >>= 7;
        }
        U8(static_cast<uint8_t>(len));
        out_.append(s);
    }
    void Primitive(const nrbf::Primitive& p) {
        if (p.type == PrimitiveType::Decimal)
            return String(p.bits < doc_.decimals.size() ? doc_.decimals[p.bits] : std::string_view());
        if (p.type == PrimitiveType::Char) return Char(static_cast<uint32_t>(p.bits));
        char b[8];
        std::memcpy(b, &p.bits, 8);
        out_.append(b, static_cast<size_t>(WireSize(p.type)));
    }
    void Char(uint32_t c) {
        if (c < 0x80) {
            U8(static_cast<uint8_t>(c));
        } else if (c < 0x800) {
            U8(static_cast<uint8_t>(0xC0 | c >> 6));
            U8(static_cast<uint8_t>(0x80 | (c & 0x3F)));
        } else {
            U8(static_cast<uint8_t>(0xE0 | (c >> 12 & 0x0F)));
            U8(static_cast<uint8_t>(0x80 | (c >> 6 & 0x3F)));
            U8(static_cast<uint8_t>(0x80 | (c & 0x3F)));
        }
    }
    void TypeInfo(const MemberType& t) {
        switch (t.type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: U8(static_cast<uint8_t>(t.primitive)); break;
            case BinaryType::SystemClass: String(t.className); break;
            case BinaryType::Class:
                String(t.className);
                I32(t.libraryId);
                break;
            default: break;
        }
    }
    void Value(const nrbf::Value& v) {
        switch (v.kind) {
            case Value::Kind::Primitive: Primitive(v.primitive); break;
            case Value::Kind::TypedPrimitive:
                U8(static_cast<uint8_t>(RecordType::MemberPrimitiveTyped));
                U8(static_cast<uint8_t>(v.primitive.type));
                Primitive(v.primitive);
                break;
            case Value::Kind::Record:
                // The library records standing before it in file order come first.
                while (next_ < v.record && doc_.records[next_].type == RecordType::BinaryLibrary) Object(next_);
                if (v.record >= next_ && v.record < doc_.records.size()) Object(v.record);
                else U8(static_cast<uint8_t>(RecordType::ObjectNull));  // not a document Read or ClassBuilder makes
                break;
            case Value::Kind::Reference:
                U8(static_cast<uint8_t>(RecordType::MemberReference));
                I32(v.id);
                break;
            case Value::Kind::Null: U8(static_cast<uint8_t>(RecordType::ObjectNull)); break;
            case Value::Kind::NullRecords:
                out_.append(static_cast<size_t>(std::max(v.id, 0)), static_cast<char>(RecordType::ObjectNull));
                break;
            case Value::Kind::Nulls256:
                U8(static_cast<uint8_t>(RecordType::ObjectNullMultiple256));
                U8(static_cast<uint8_t>(v.id));
                break;
            case Value::Kind::Nulls:
                U8(static_cast<uint8_t>(RecordType::ObjectNullMultiple));
                I32(v.id);
                break;
        }
    }
    static int32_t LengthOf(const ArrayPart& a) { return a.lengths.empty() ? 0 : a.lengths[0]; }
    void Values(const Record& r) {
        for (const nrbf::Value& v : r.values) Value(v);
    }
    void Object(size_t index) {
        const Record& r = doc_.records[index];
        next_ = index + 1;
        U8(static_cast<uint8_t>(r.type));
        I32(r.id);
        switch (r.type) {
            case RecordType::BinaryLibrary:
            case RecordType::BinaryObjectString: String(doc_.Text(r)); break;
            case RecordType::ClassWithId:
                I32(doc_.LayoutOf(r).classId);
                Values(r);
                break;
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes: {
                const ClassLayout& layout = doc_.LayoutOf(r);
                String(layout.name);
                I32(static_cast<int32_t>(layout.memberNames.size()));
                for (std::string_view name : layout.memberNames) String(name);
                if (r.type == RecordType::SystemClassWithMembersAndTypes ||
                    r.type == RecordType::ClassWithMembersAndTypes) {
                    for (const MemberType& t : layout.memberTypes) U8(static_cast<uint8_t>(t.type));
                    for (const MemberType& t : layout.memberTypes) TypeInfo(t);
                }
                if (r.type == RecordType::ClassWithMembers || r.type == RecordType::ClassWithMembersAndTypes)
                    I32(layout.libraryId);
                Values(r);
                break;
            }
            case RecordType::ArraySinglePrimitive: {
                const ArrayPart& a = doc_.Array(r);
                I32(LengthOf(a));
                U8(static_cast<uint8_t>(a.element.primitive));
                out_.append(a.raw);
                break;
            }
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                I32(LengthOf(doc_.Array(r)));
                Values(r);
                break;
            case RecordType::BinaryArray: {
                const ArrayPart& a = doc_.Array(r);
                U8(static_cast<uint8_t>(a.shape));
                I32(static_cast<int32_t>(a.lengths.size()));
                for (int32_t len : a.lengths) I32(len);
                if (HasLowerBounds(a.shape))
                    for (size_t i = 0; i < a.lengths.size(); ++i) I32(i < a.lowerBounds.size() ? a.lowerBounds[i] : 0);
                U8(static_cast<uint8_t>(a.element.type));
                TypeInfo(a.element);
                if (a.element.type == BinaryType::Primitive) out_.append(a.raw);
                else Values(r);
                break;
            }
            default: break;
        }
    }

    const Document& doc_;
    std::string out_;
    size_t next_ = 0;  // the first record not yet written
};

}  // namespace

std::string Write(const Document& doc) { return Emitter(doc).Run(); }

}  // namespace nrbf
