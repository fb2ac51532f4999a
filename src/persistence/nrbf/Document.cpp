#include "persistence/nrbf/Document.h"

#include <algorithm>
#include <cstring>

namespace nrbf {

const char* Name(RecordType type) {
    switch (type) {
        case RecordType::SerializedStreamHeader: return "SerializedStreamHeader";
        case RecordType::ClassWithId: return "ClassWithId";
        case RecordType::SystemClassWithMembers: return "SystemClassWithMembers";
        case RecordType::ClassWithMembers: return "ClassWithMembers";
        case RecordType::SystemClassWithMembersAndTypes: return "SystemClassWithMembersAndTypes";
        case RecordType::ClassWithMembersAndTypes: return "ClassWithMembersAndTypes";
        case RecordType::BinaryObjectString: return "BinaryObjectString";
        case RecordType::BinaryArray: return "BinaryArray";
        case RecordType::MemberPrimitiveTyped: return "MemberPrimitiveTyped";
        case RecordType::MemberReference: return "MemberReference";
        case RecordType::ObjectNull: return "ObjectNull";
        case RecordType::MessageEnd: return "MessageEnd";
        case RecordType::BinaryLibrary: return "BinaryLibrary";
        case RecordType::ObjectNullMultiple256: return "ObjectNullMultiple256";
        case RecordType::ObjectNullMultiple: return "ObjectNullMultiple";
        case RecordType::ArraySinglePrimitive: return "ArraySinglePrimitive";
        case RecordType::ArraySingleObject: return "ArraySingleObject";
        case RecordType::ArraySingleString: return "ArraySingleString";
        case RecordType::MethodCall: return "MethodCall";
        case RecordType::MethodReturn: return "MethodReturn";
    }
    return "?";
}

const char* Name(BinaryType type) {
    switch (type) {
        case BinaryType::Primitive: return "Primitive";
        case BinaryType::String: return "String";
        case BinaryType::Object: return "Object";
        case BinaryType::SystemClass: return "SystemClass";
        case BinaryType::Class: return "Class";
        case BinaryType::ObjectArray: return "ObjectArray";
        case BinaryType::StringArray: return "StringArray";
        case BinaryType::PrimitiveArray: return "PrimitiveArray";
    }
    return "?";
}

const char* Name(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean: return "Boolean";
        case PrimitiveType::Byte: return "Byte";
        case PrimitiveType::Char: return "Char";
        case PrimitiveType::Decimal: return "Decimal";
        case PrimitiveType::Double: return "Double";
        case PrimitiveType::Int16: return "Int16";
        case PrimitiveType::Int32: return "Int32";
        case PrimitiveType::Int64: return "Int64";
        case PrimitiveType::SByte: return "SByte";
        case PrimitiveType::Single: return "Single";
        case PrimitiveType::TimeSpan: return "TimeSpan";
        case PrimitiveType::DateTime: return "DateTime";
        case PrimitiveType::UInt16: return "UInt16";
        case PrimitiveType::UInt32: return "UInt32";
        case PrimitiveType::UInt64: return "UInt64";
    }
    return "?";
}

const char* Name(ArrayShape shape) {
    switch (shape) {
        case ArrayShape::Single: return "Single";
        case ArrayShape::Jagged: return "Jagged";
        case ArrayShape::Rectangular: return "Rectangular";
        case ArrayShape::SingleOffset: return "SingleOffset";
        case ArrayShape::JaggedOffset: return "JaggedOffset";
        case ArrayShape::RectangularOffset: return "RectangularOffset";
    }
    return "?";
}

int WireSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte: return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16: return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single: return 4;
        case PrimitiveType::Double:
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime: return 8;
        case PrimitiveType::Char:
        case PrimitiveType::Decimal: return 0;
    }
    return 0;
}

bool HasLowerBounds(ArrayShape shape) {
    return shape == ArrayShape::SingleOffset || shape == ArrayShape::JaggedOffset ||
           shape == ArrayShape::RectangularOffset;
}

Primitive Primitive::OfInt32(int32_t v) {
    Primitive p;
    p.type = PrimitiveType::Int32;
    p.bits = static_cast<uint32_t>(v);
    return p;
}

Primitive Primitive::OfSingle(float v) {
    Primitive p;
    p.type = PrimitiveType::Single;
    uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    p.bits = b;
    return p;
}

Primitive Primitive::OfBoolean(bool v) {
    Primitive p;
    p.type = PrimitiveType::Boolean;
    p.bits = v ? 1 : 0;
    return p;
}

float Primitive::AsSingle() const {
    const uint32_t b = static_cast<uint32_t>(bits);
    float v;
    std::memcpy(&v, &b, sizeof v);
    return v;
}
double Primitive::AsDouble() const {
    // A copy first: the packed member cannot be bound to a reference.
    const uint64_t b = bits;
    double v;
    std::memcpy(&v, &b, sizeof v);
    return v;
}

int64_t Primitive::AsSigned() const {
    switch (type) {
        case PrimitiveType::SByte: return static_cast<int8_t>(bits);
        case PrimitiveType::Int16: return static_cast<int16_t>(bits);
        case PrimitiveType::Int32: return static_cast<int32_t>(bits);
        default: return static_cast<int64_t>(bits);
    }
}

bool Record::IsClass() const {
    switch (type) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes: return true;
        default: return false;
    }
}

bool Record::IsArray() const {
    return type == RecordType::BinaryArray || type == RecordType::ArraySinglePrimitive ||
           type == RecordType::ArraySingleObject || type == RecordType::ArraySingleString;
}

int64_t Document::ElementCount(const Record& arrayRecord) const {
    const std::vector<int32_t>& lengths = Array(arrayRecord).lengths;
    int64_t n = 1;
    for (int32_t len : lengths) n *= len;
    return lengths.empty() ? 0 : n;
}

uint32_t Document::AddText(Record rec, std::string_view text) {
    rec.part = static_cast<uint32_t>(texts.size());
    texts.push_back(text);
    records.push_back(std::move(rec));
    return static_cast<uint32_t>(records.size() - 1);
}

uint32_t Document::AddArray(Record rec, ArrayPart array) {
    rec.part = static_cast<uint32_t>(arrays.size());
    arrays.push_back(std::move(array));
    records.push_back(std::move(rec));
    return static_cast<uint32_t>(records.size() - 1);
}

size_t Document::IndexOf(int32_t objectId) const {
    auto it = std::lower_bound(ids_.begin(), ids_.end(), std::pair<int32_t, uint32_t>{objectId, 0});
    return it == ids_.end() || it->first != objectId ? records.size() : it->second;
}

const Record* Document::Find(int32_t objectId) const {
    const size_t index = IndexOf(objectId);
    return index < records.size() ? &records[index] : nullptr;
}

const ClassLayout& Document::LayoutOf(const Record& classRecord) const {
    static const ClassLayout kNone;
    return classRecord.part < layouts.size() ? layouts[classRecord.part] : kNone;
}

const Record* Document::IndexIds() {
    ids_.clear();
    ids_.reserve(records.size());
    for (uint32_t i = 0; i < records.size(); ++i) {
        const Record& r = records[i];
        if (r.IsClass() || r.IsArray() || r.type == RecordType::BinaryObjectString) ids_.emplace_back(r.id, i);
    }
    std::sort(ids_.begin(), ids_.end());
    // Sorted by (id, index), the second of an equal pair is the later record.
    const Record* repeat = nullptr;
    uint32_t first = 0;
    for (size_t i = 1; i < ids_.size(); ++i) {
        if (ids_[i].first != ids_[i - 1].first) continue;
        if (!repeat || ids_[i].second < first) {
            first = ids_[i].second;
            repeat = &records[first];
        }
    }
    return repeat;
}

}  // namespace nrbf
