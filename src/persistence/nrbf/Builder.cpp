#include "persistence/nrbf/Builder.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace nrbf {

namespace {

constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;

std::string BoolBytes(const std::vector<bool>& v) {
    std::string raw(v.size(), '\0');
    for (size_t i = 0; i < v.size(); ++i) raw[i] = v[i] ? 1 : 0;
    return raw;
}

std::string BoolBytes(std::span<const bool> v) {
    std::string raw(v.size(), '\0');
    for (size_t i = 0; i < v.size(); ++i) raw[i] = v[i] ? 1 : 0;
    return raw;
}

template <class T>
std::string RawBytes(std::span<const T> v) {
    std::string raw(v.size_bytes(), '\0');
    if (!v.empty()) std::memcpy(raw.data(), v.data(), raw.size());
    return raw;
}

// Lays out records in the order they are written, numbering objects as they are met.
class Layout {
public:
    Layout(Document& doc, size_t records) : doc_(doc) { written_.reserve(records); }

    int32_t NewId() { return nextId_++; }

    uint32_t Add(RecordType type, int32_t id) {
        Record& rec = doc_.records.emplace_back();
        rec.type = type;
        rec.id = id;
        return static_cast<uint32_t>(doc_.records.size() - 1);
    }

    uint32_t AddArray(RecordType type, int32_t id, ArrayPart array) {
        Record rec;
        rec.type = type;
        rec.id = id;
        return doc_.AddArray(std::move(rec), std::move(array));
    }

    // A string written before is a reference to it. The texts live in a deque, so the
    // views the table keeps stay valid.
    Value StringValue(std::string&& s) {
        Value v;
        auto it = written_.find(s);
        if (it != written_.end()) {
            v.kind = Value::Kind::Reference;
            v.id = it->second;
            return v;
        }
        Record rec;
        rec.type = RecordType::BinaryObjectString;
        rec.id = NewId();
        const int32_t id = rec.id;
        v.kind = Value::Kind::Record;
        v.record = doc_.AddText(std::move(rec), std::move(s));
        written_.emplace(doc_.Text(doc_.records[v.record]), id);
        return v;
    }

private:
    Document& doc_;
    int32_t nextId_ = kLibraryId + 1;
    std::unordered_map<std::string_view, int32_t> written_;
};

void AddNulls(std::vector<Value>& values, int32_t run) {
    if (run == 0) return;
    Value v;
    v.kind = run == 1 ? Value::Kind::Null : run < 256 ? Value::Kind::Nulls256 : Value::Kind::Nulls;
    v.id = run;
    values.push_back(v);
}

}  // namespace

ClassBuilder::ClassBuilder(std::string className, std::string libraryName)
    : className_(std::move(className)), libraryName_(std::move(libraryName)) {
    // The game's records at once: a member is large to move.
    members_.reserve(kMembersReserved);
}

ClassBuilder::Member& ClassBuilder::Add(std::string name, BinaryType type) {
    Member& m = members_.emplace_back();
    m.name = std::move(name);
    m.type.type = type;
    return m;
}

ClassBuilder::Member& ClassBuilder::AddArray(std::string name, PrimitiveType element, std::string raw, int32_t length) {
    Member& m = Add(std::move(name), BinaryType::PrimitiveArray);
    m.type.primitive = element;
    m.raw = std::move(raw);
    m.rows = length;
    return m;
}

ClassBuilder& ClassBuilder::Int32(std::string name, int32_t v) {
    Member& m = Add(std::move(name), BinaryType::Primitive);
    m.primitive = Primitive::OfInt32(v);
    m.type.primitive = m.primitive.type;
    return *this;
}

ClassBuilder& ClassBuilder::Single(std::string name, float v) {
    Member& m = Add(std::move(name), BinaryType::Primitive);
    m.primitive = Primitive::OfSingle(v);
    m.type.primitive = m.primitive.type;
    return *this;
}

ClassBuilder& ClassBuilder::Boolean(std::string name, bool v) {
    Member& m = Add(std::move(name), BinaryType::Primitive);
    m.primitive = Primitive::OfBoolean(v);
    m.type.primitive = m.primitive.type;
    return *this;
}

ClassBuilder& ClassBuilder::String(std::string name, std::string v) {
    Add(std::move(name), BinaryType::String).text = std::move(v);
    return *this;
}

ClassBuilder& ClassBuilder::Int32Array(std::string name, std::span<const int32_t> v) {
    AddArray(std::move(name), PrimitiveType::Int32, RawBytes(v), static_cast<int32_t>(v.size()));
    return *this;
}

ClassBuilder& ClassBuilder::SingleArray(std::string name, std::span<const float> v) {
    AddArray(std::move(name), PrimitiveType::Single, RawBytes(v), static_cast<int32_t>(v.size()));
    return *this;
}

ClassBuilder& ClassBuilder::BooleanArray(std::string name, std::span<const bool> v) {
    AddArray(std::move(name), PrimitiveType::Boolean, BoolBytes(v), static_cast<int32_t>(v.size()));
    return *this;
}

ClassBuilder& ClassBuilder::BooleanArray(std::string name, const std::vector<bool>& v) {
    AddArray(std::move(name), PrimitiveType::Boolean, BoolBytes(v), static_cast<int32_t>(v.size()));
    return *this;
}

ClassBuilder& ClassBuilder::StringArray(std::string name, std::vector<std::optional<std::string>> v) {
    Member& m = Add(std::move(name), BinaryType::StringArray);
    m.rows = static_cast<int32_t>(v.size());
    m.strings = std::move(v);
    return *this;
}

ClassBuilder& ClassBuilder::StringArray(std::string name, std::span<const std::string> v) {
    Member& m = Add(std::move(name), BinaryType::StringArray);
    m.rows = static_cast<int32_t>(v.size());
    m.strings.assign(v.begin(), v.end());
    return *this;
}

ClassBuilder& ClassBuilder::Boolean2D(std::string name, const BoolGrid& v) {
    Member& m = Add(std::move(name), BinaryType::SystemClass);
    m.type.className = "System.Boolean[,]";
    m.rows = std::max(v.rows, 0);
    m.cols = std::max(v.cols, 0);
    std::vector<bool> cells = v.cells;
    cells.resize(static_cast<size_t>(m.rows) * static_cast<size_t>(m.cols));
    m.raw = BoolBytes(cells);
    return *this;
}

Document ClassBuilder::Build() const& { return ClassBuilder(*this).Build(); }

Document ClassBuilder::Build() && {
    Document doc;
    // The library, the root, an array or a string for each member, and the strings of
    // the string arrays.
    size_t most = members_.size() + 2;
    for (const Member& m : members_) most += m.strings.size();
    Layout layout(doc, most);

    Record library;
    library.type = RecordType::BinaryLibrary;
    library.id = kLibraryId;
    doc.AddText(std::move(library), std::move(libraryName_));

    ClassLayout classLayout;
    classLayout.name = std::move(className_);
    classLayout.typed = true;
    classLayout.libraryId = kLibraryId;
    classLayout.classId = kRootId;
    classLayout.memberNames.reserve(members_.size());
    classLayout.memberTypes.reserve(members_.size());
    for (Member& m : members_) {
        classLayout.memberNames.push_back(std::move(m.name));
        classLayout.memberTypes.push_back(m.type);
    }
    doc.layouts.push_back(std::move(classLayout));

    const uint32_t rootIndex = layout.Add(RecordType::ClassWithMembersAndTypes, kRootId);

    // Member values: arrays get their ids here and are written after the root.
    std::vector<Value> values;
    values.reserve(members_.size());
    std::vector<std::pair<Member*, int32_t>> arrays;
    arrays.reserve(members_.size());
    for (Member& m : members_) {
        Value v;
        switch (m.type.type) {
            case BinaryType::Primitive:
                v.kind = Value::Kind::Primitive;
                v.primitive = m.primitive;
                break;
            case BinaryType::String: v = layout.StringValue(std::move(m.text)); break;
            default:
                v.kind = Value::Kind::Reference;
                v.id = layout.NewId();
                arrays.emplace_back(&m, v.id);
                break;
        }
        values.push_back(std::move(v));
    }
    doc.records[rootIndex].values = std::move(values);

    for (const auto& [m, id] : arrays) {
        ArrayPart array;
        if (m->type.type == BinaryType::PrimitiveArray) {
            array.lengths = {m->rows};
            array.element.type = BinaryType::Primitive;
            array.element.primitive = m->type.primitive;
            array.raw = std::move(m->raw);
            layout.AddArray(RecordType::ArraySinglePrimitive, id, std::move(array));
        } else if (m->type.type == BinaryType::SystemClass) {
            array.shape = ArrayShape::Rectangular;
            array.lengths = {m->rows, m->cols};
            array.element.type = BinaryType::Primitive;
            array.element.primitive = PrimitiveType::Boolean;
            array.raw = std::move(m->raw);
            layout.AddArray(RecordType::BinaryArray, id, std::move(array));
        } else {
            array.lengths = {m->rows};
            array.element.type = BinaryType::String;
            const uint32_t index = layout.AddArray(RecordType::ArraySingleString, id, std::move(array));
            std::vector<Value> elements;
            elements.reserve(m->strings.size());
            int32_t nulls = 0;
            for (std::optional<std::string>& s : m->strings) {
                if (!s) {
                    ++nulls;
                    continue;
                }
                AddNulls(elements, nulls);
                nulls = 0;
                elements.push_back(layout.StringValue(std::move(*s)));
            }
            AddNulls(elements, nulls);
            doc.records[index].values = std::move(elements);
        }
    }
    doc.IndexIds();
    return doc;
}

}  // namespace nrbf
