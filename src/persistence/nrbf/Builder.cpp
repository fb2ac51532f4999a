#include "persistence/nrbf/Builder.h"

#include <algorithm>
#include <cstring>

#include "persistence/nrbf/Reader.h"

namespace nrbf {

namespace {

// These two ids are fixed and the counter starts at 3, so strings and arrays cannot collide with
// the root or the library.
constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;

void Code(std::string& out, RecordType type) { out.push_back(static_cast<char>(type)); }
void Byte(std::string& out, uint8_t v) { out.push_back(static_cast<char>(v)); }

// Copies the bytes in the host's order, which matches the format's little-endian integers on a
// little-endian machine.
void I32(std::string& out, int32_t v) {
    char b[4];
    std::memcpy(b, &v, 4);
    out.append(b, 4);
}

// The length in bytes goes first, seven bits at a time, lowest first, with the high bit meaning
// that more follow. A length of 300 gives 0xAC, then 300 >> 7 = 2 as 0x02.
void Text(std::string& out, std::string_view s) {
    auto len = static_cast<uint32_t>(s.size());
    while (len >= 0x80) {
        Byte(out, static_cast<uint8_t>(len | 0x80));
        len >>= 7;
    }
    Byte(out, static_cast<uint8_t>(len));
    out.append(s);
}

// Picks the shortest record for a run: one null takes 1 byte, 2 to 255 take 2, and longer runs
// take 5. A run of 0 writes nothing, so callers need not check.
void Nulls(std::string& out, int32_t run) {
    if (run == 0) return;
    if (run == 1) {
        Code(out, RecordType::ObjectNull);
    } else if (run < 256) {
        Code(out, RecordType::ObjectNullMultiple256);
        Byte(out, static_cast<uint8_t>(run));
    } else {
        Code(out, RecordType::ObjectNullMultiple);
        I32(out, run);
    }
}

// Writes only the head of the record. The caller must append exactly length elements right after
// it.
void PrimitiveArray(std::string& out, int32_t id, PrimitiveType element, int32_t length) {
    Code(out, RecordType::ArraySinglePrimitive);
    I32(out, id);
    I32(out, length);
    Byte(out, static_cast<uint8_t>(element));
}

}  // namespace

ClassBuilder::ClassBuilder(std::string_view className, std::string_view libraryName)
    : className_(className), libraryName_(libraryName), nextId_(kLibraryId + 1) {
    // Enough for the game's records, which are built at every step.
    names_.reserve(1024);
    types_.reserve(128);
    infos_.reserve(128);
    values_.reserve(1024);
    arrays_.reserve(2048);
}

// Keeps the count, the names and the types in step. Each public member method has to reach this
// once, or the class record no longer matches its values.
void ClassBuilder::Member(std::string_view name, BinaryType type) {
    ++count_;
    Text(names_, name);
    Byte(types_, static_cast<uint8_t>(type));
}

// The value's bytes are taken straight from memory, so bits must point to at least WireSize(type)
// bytes in the wire's form.
void ClassBuilder::PrimitiveValue(PrimitiveType type, const void* bits) {
    Byte(infos_, static_cast<uint8_t>(type));
    values_.append(static_cast<const char*>(bits), static_cast<size_t>(WireSize(type)));
}

void ClassBuilder::StringValue(std::string&& s, std::string& out) {
    // The .NET writer's id counter moves at every object it looks up, a string it has
    // written before too, unless it is the very object it looked up last.
    auto [it, added] = written_.try_emplace(std::move(s), nextId_);
    if (!added && it->second == previous_) {
        Code(out, RecordType::MemberReference);
        I32(out, it->second);
        return;
    }
    ++nextId_;
    previous_ = it->second;
    if (!added) {
        Code(out, RecordType::MemberReference);
        I32(out, it->second);
        return;
    }
    Code(out, RecordType::BinaryObjectString);
    I32(out, it->second);
    Text(out, it->first);
}

int32_t ClassBuilder::ArrayValue() {
    previous_ = 0;
    Code(values_, RecordType::MemberReference);
    I32(values_, nextId_);
    return nextId_++;
}

ClassBuilder& ClassBuilder::Int32(std::string_view name, int32_t v) {
    Member(name, BinaryType::Primitive);
    PrimitiveValue(PrimitiveType::Int32, &v);
    return *this;
}

ClassBuilder& ClassBuilder::Single(std::string_view name, float v) {
    Member(name, BinaryType::Primitive);
    PrimitiveValue(PrimitiveType::Single, &v);
    return *this;
}

ClassBuilder& ClassBuilder::Boolean(std::string_view name, bool v) {
    Member(name, BinaryType::Primitive);
    const uint8_t b = v ? 1 : 0;
    PrimitiveValue(PrimitiveType::Boolean, &b);
    return *this;
}

ClassBuilder& ClassBuilder::String(std::string_view name, std::optional<std::string> v) {
    Member(name, BinaryType::String);
    if (v) StringValue(std::move(*v), values_);
    else Code(values_, RecordType::ObjectNull);
    return *this;
}

ClassBuilder& ClassBuilder::Int32Array(std::string_view name, std::span<const int32_t> v) {
    Member(name, BinaryType::PrimitiveArray);
    Byte(infos_, static_cast<uint8_t>(PrimitiveType::Int32));
    PrimitiveArray(arrays_, ArrayValue(), PrimitiveType::Int32, static_cast<int32_t>(v.size()));
    // An empty span may have no data pointer, so nothing is appended for it; the head with length
    // 0 is still a full record.
    if (!v.empty()) arrays_.append(reinterpret_cast<const char*>(v.data()), v.size_bytes());
    return *this;
}

ClassBuilder& ClassBuilder::SingleArray(std::string_view name, std::span<const float> v) {
    Member(name, BinaryType::PrimitiveArray);
    Byte(infos_, static_cast<uint8_t>(PrimitiveType::Single));
    PrimitiveArray(arrays_, ArrayValue(), PrimitiveType::Single, static_cast<int32_t>(v.size()));
    if (!v.empty()) arrays_.append(reinterpret_cast<const char*>(v.data()), v.size_bytes());
    return *this;
}

ClassBuilder& ClassBuilder::BooleanArray(std::string_view name, std::span<const bool> v) {
    Member(name, BinaryType::PrimitiveArray);
    Byte(infos_, static_cast<uint8_t>(PrimitiveType::Boolean));
    PrimitiveArray(arrays_, ArrayValue(), PrimitiveType::Boolean, static_cast<int32_t>(v.size()));
    for (bool b : v) Byte(arrays_, b ? 1 : 0);
    return *this;
}

// A std::vector<bool> does not store plain bools and cannot be viewed as a span, hence the
// separate overload with the same output.
ClassBuilder& ClassBuilder::BooleanArray(std::string_view name, const std::vector<bool>& v) {
    Member(name, BinaryType::PrimitiveArray);
    Byte(infos_, static_cast<uint8_t>(PrimitiveType::Boolean));
    PrimitiveArray(arrays_, ArrayValue(), PrimitiveType::Boolean, static_cast<int32_t>(v.size()));
    for (bool b : v) Byte(arrays_, b ? 1 : 0);
    return *this;
}

ClassBuilder& ClassBuilder::StringArray(std::string_view name, std::vector<std::optional<std::string>> v) {
    Member(name, BinaryType::StringArray);
    // Notes the present end of arrays_ as the place where this record belongs. Arrays added later
    // land behind it, and Bytes splices the record in there.
    strings_.push_back({arrays_.size(), ArrayValue(), std::move(v)});
    return *this;
}

ClassBuilder& ClassBuilder::StringArray(std::string_view name, std::span<const std::string> v) {
    return StringArray(name, std::vector<std::optional<std::string>>(v.begin(), v.end()));
}

ClassBuilder& ClassBuilder::Boolean2D(std::string_view name, const BoolGrid& v) {
    Member(name, BinaryType::SystemClass);
    Text(infos_, "System.Boolean[,]");
    // A negative dimension counts as 0, which gives an empty array and keeps the cell count below
    // from wrapping.
    const int32_t rows = std::max(v.rows, 0);
    const int32_t cols = std::max(v.cols, 0);
    Code(arrays_, RecordType::BinaryArray);
    I32(arrays_, ArrayValue());
    Byte(arrays_, static_cast<uint8_t>(ArrayShape::Rectangular));
    I32(arrays_, 2);
    I32(arrays_, rows);
    I32(arrays_, cols);
    Byte(arrays_, static_cast<uint8_t>(BinaryType::Primitive));
    Byte(arrays_, static_cast<uint8_t>(PrimitiveType::Boolean));
    // Cells the grid lacks are false; cells beyond rows * cols are dropped.
    const size_t cells = static_cast<size_t>(rows) * static_cast<size_t>(cols);
    for (size_t i = 0; i < cells; ++i) Byte(arrays_, i < v.cells.size() && v.cells[i] ? 1 : 0);
    return *this;
}

// Nulls are gathered until a string or the end comes. For "a", null, null, "b" this writes the
// string, one run of 2 and the string. The length in the head includes the nulls.
void ClassBuilder::StringsRecord(int32_t id, std::vector<std::optional<std::string>>& elements, std::string& out) {
    Code(out, RecordType::ArraySingleString);
    I32(out, id);
    I32(out, static_cast<int32_t>(elements.size()));
    int32_t nulls = 0;
    for (std::optional<std::string>& s : elements) {
        if (!s) {
            ++nulls;
            continue;
        }
        Nulls(out, nulls);
        nulls = 0;
        StringValue(std::move(*s), out);
    }
    Nulls(out, nulls);
}

// Works on a copy, so this builder can still take members and be encoded again.
std::string ClassBuilder::Bytes() const& { return ClassBuilder(*this).Bytes(); }

// Uses up the builder: the array strings are moved out and the counter advances, so it must not be
// encoded a second time.
std::string ClassBuilder::Bytes() && {
    std::string out;
    out.reserve(64 + className_.size() + libraryName_.size() + names_.size() + types_.size() + infos_.size() +
                values_.size() + arrays_.size() + 32 * strings_.size());
    Code(out, RecordType::SerializedStreamHeader);
    I32(out, kRootId);
    I32(out, -1);
    I32(out, 1);
    I32(out, 0);
    Code(out, RecordType::BinaryLibrary);
    I32(out, kLibraryId);
    Text(out, libraryName_);
    Code(out, RecordType::ClassWithMembersAndTypes);
    I32(out, kRootId);
    Text(out, className_);
    I32(out, count_);
    out += names_;
    out += types_;
    out += infos_;
    I32(out, kLibraryId);
    out += values_;
    size_t from = 0;
    for (Strings& s : strings_) {
        // Copies the finished records up to the marked place, then the string array. The marks
        // never fall, as arrays_ only grows; two string arrays in a row share a mark, and the
        // second copy is empty.
        out.append(arrays_, from, s.at - from);
        from = s.at;
        StringsRecord(s.id, s.elements, out);
    }
    // Whatever follows the last string array, or all of arrays_ if there was none.
    out.append(arrays_, from);
    Code(out, RecordType::MessageEnd);
    return out;
}

Document ClassBuilder::Build() const {
    // The stream is made by one encoder; the document is what a reader finds in it.
    return std::move(Read(Bytes()).value());
}

}  // namespace nrbf
