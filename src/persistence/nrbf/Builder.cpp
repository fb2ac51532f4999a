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

// Lays out records in the order they are written, numbering objects as they are met.
class Layout {
public:
    explicit Layout(Document& doc) : doc_(doc) {}

    int32_t NewId() { return nextId_++; }

    uint32_t Add(Record rec) {
        doc_.records.push_back(std::move(rec));
        return static_cast<uint32_t>(doc_.records.size() - 1);
    }

    // A string written before is a reference to it.
    Value StringValue(const std::string& s) {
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
        written_.emplace(s, rec.id);
        v.kind = Value::Kind::Record;
        v.record = doc_.AddText(std::move(rec), s);
        return v;
    }

private:
    Document& doc_;
    int32_t nextId_ = kLibraryId + 1;
    std::unordered_map<std::string, int32_t> written_;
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

ClassBuilder& ClassBuilder::Int32Array(std::string name, const std::vector<int32_t>& v) {
    std::string raw(v.size() * 4, '\0');
    if (!v.empty()) std::memcpy(raw.data(), v.data(), raw.size());
    AddArray(std::move(name), PrimitiveType::Int32, std::move(raw), static_cast<int32_t>(v.size()));
    return *this;
}

ClassBuilder& ClassBuilder::SingleArray(std::string name, const std::vector<float>& v) {
    std::string raw(v.size() * 4, '\0');
    if (!v.empty()) std::memcpy(raw.data(), v.data(), raw.size());
    AddArray(std::move(name), PrimitiveType::Single, std::move(raw), static_cast<int32_t>(v.size()));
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

Document ClassBuilder::Build() const {
    Document doc;
    Layout layout(doc);

    Record library;
    library.type = RecordType::BinaryLibrary;
    library.id = kLibraryId;
    doc.AddText(std::move(library), libraryName_);

    ClassLayout classLayout;
    classLayout.name = className_;
    classLayout.typed = true;
    classLayout.libraryId = kLibraryId;
    classLayout.classId = kRootId;
    classLayout.memberNames.reserve(members_.size());
    classLayout.memberTypes.reserve(members_.size());
    for (const Member& m : members_) {
        classLayout.memberNames.push_back(m.name);
        classLayout.memberTypes.push_back(m.type);
    }
    doc.layouts.push_back(std::move(classLayout));

    Record root;
    root.type = RecordType::ClassWithMembersAndTypes;
    root.id = kRootId;
    const uint32_t rootIndex = layout.Add(std::move(root));

    // Member values: arrays get their ids here and are written after the root.
    std::vector<Value> values;
    values.reserve(members_.size());
    std::vector<std::pair<const Member*, int32_t>> arrays;
    for (const Member& m : members_) {
        Value v;
        switch (m.type.type) {
            case BinaryType::Primitive:
                v.kind = Value::Kind::Primitive;
                v.primitive = m.primitive;
                break;
            case BinaryType::String: v = layout.StringValue(m.text); break;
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
        Record rec;
        rec.id = id;
        ArrayPart array;
        if (m->type.type == BinaryType::PrimitiveArray) {
            rec.type = RecordType::ArraySinglePrimitive;
            array.lengths = {m->rows};
            array.element.type = BinaryType::Primitive;
            array.element.primitive = m->type.primitive;
            array.raw = m->raw;
            doc.AddArray(std::move(rec), std::move(array));
        } else if (m->type.type == BinaryType::SystemClass) {
            rec.type = RecordType::BinaryArray;
            array.shape = ArrayShape::Rectangular;
            array.lengths = {m->rows, m->cols};
            array.element.type = BinaryType::Primitive;
            array.element.primitive = PrimitiveType::Boolean;
            array.raw = m->raw;
            doc.AddArray(std::move(rec), std::move(array));
        } else {
            rec.type = RecordType::ArraySingleString;
            array.lengths = {m->rows};
            array.element.type = BinaryType::String;
            const uint32_t index = doc.AddArray(std::move(rec), std::move(array));
            std::vector<Value> elements;
            int32_t nulls = 0;
            for (const std::optional<std::string>& s : m->strings) {
                if (!s) {
                    ++nulls;
                    continue;
                }
                AddNulls(elements, nulls);
                nulls = 0;
                elements.push_back(layout.StringValue(*s));
            }
            AddNulls(elements, nulls);
            doc.records[index].values = std::move(elements);
        }
    }
    doc.IndexIds();
    return doc;
}

}  // namespace nrbf
