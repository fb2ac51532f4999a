#include "persistence/nrbf/Members.h"

#include <algorithm>
#include <cstring>

namespace nrbf {

namespace {

bool IsNull(const Value& v) {
    return v.kind == Value::Kind::Null || v.kind == Value::Kind::Nulls256 || v.kind == Value::Kind::Nulls ||
           v.kind == Value::Kind::NullRecords;
}

bool IsPrimitive(const Value& v, PrimitiveType type) {
    return (v.kind == Value::Kind::Primitive || v.kind == Value::Kind::TypedPrimitive) && v.primitive.type == type;
}

std::string Quoted(std::string_view name) { return "member \"" + std::string(name) + "\""; }

}  // namespace

const char* Name(MemberKind kind) {
    using K = MemberKind;
    switch (kind) {
        case K::Int32: return "Int32";
        case K::Single: return "Single";
        case K::Boolean: return "Boolean";
        case K::String: return "String";
        case K::Int32Array: return "Int32[]";
        case K::SingleArray: return "Single[]";
        case K::BooleanArray: return "Boolean[]";
        case K::StringArray: return "String[]";
        case K::Boolean2D: return "Boolean[,]";
    }
    return "?";
}

MemberType DeclaredType(MemberKind kind) {
    using K = MemberKind;
    MemberType t;
    switch (kind) {
        case K::Int32:
        case K::Single:
        case K::Boolean: t.type = BinaryType::Primitive; break;
        case K::String: t.type = BinaryType::String; break;
        case K::Int32Array:
        case K::SingleArray:
        case K::BooleanArray: t.type = BinaryType::PrimitiveArray; break;
        case K::StringArray: t.type = BinaryType::StringArray; break;
        case K::Boolean2D:
            t.type = BinaryType::SystemClass;
            t.className = "System.Boolean[,]";
            break;
    }
    if (kind == K::Int32 || kind == K::Int32Array) t.primitive = PrimitiveType::Int32;
    if (kind == K::Single || kind == K::SingleArray) t.primitive = PrimitiveType::Single;
    if (kind == K::Boolean || kind == K::BooleanArray) t.primitive = PrimitiveType::Boolean;
    return t;
}

bool IsDeclaredAs(const MemberType& type, MemberKind kind) {
    const MemberType expected = DeclaredType(kind);
    if (type.type != expected.type) return false;
    if (type.type == BinaryType::Primitive || type.type == BinaryType::PrimitiveArray)
        return type.primitive == expected.primitive;
    if (type.type == BinaryType::SystemClass) return type.className == expected.className;
    return true;
}

std::string Describe(const MemberType& type) {
    std::string s = Name(type.type);
    if (type.type == BinaryType::Primitive || type.type == BinaryType::PrimitiveArray)
        s += std::string(" ") + Name(type.primitive);
    if (type.type == BinaryType::SystemClass || type.type == BinaryType::Class) s.append(" ").append(type.className);
    return s;
}

Status CheckNoArrayHoldsItself(const Document& doc) {
    // The index of the array a value holds, or the number of records.
    auto arrayOf = [&](const Value& v) -> size_t {
        size_t index = doc.records.size();
        if (v.kind == Value::Kind::Record) index = v.record;
        if (v.kind == Value::Kind::Reference) index = doc.IndexOf(v.id);
        return index < doc.records.size() && doc.records[index].IsArray() ? index : doc.records.size();
    };
    enum : uint8_t { kUnseen, kOnPath, kDone };
    std::vector<uint8_t> state(doc.records.size(), kUnseen);
    // A walk without recursion, so that a long chain of arrays cannot exhaust the stack:
    // each step is (record index, next element to follow).
    std::vector<std::pair<size_t, size_t>> path;
    for (size_t start = 0; start < doc.records.size(); ++start) {
        if (!doc.records[start].IsArray() || state[start] != kUnseen) continue;
        state[start] = kOnPath;
        path.emplace_back(start, 0);
        while (!path.empty()) {
            const size_t index = path.back().first;
            const Record& array = doc.records[index];
            if (path.back().second == array.values.size()) {
                state[index] = kDone;
                path.pop_back();
                continue;
            }
            const size_t next = arrayOf(array.values[path.back().second++]);
            if (next == doc.records.size()) continue;
            if (state[next] == kUnseen) {
                state[next] = kOnPath;
                path.emplace_back(next, 0);
            } else if (state[next] == kOnPath) {
                std::string error = "array " + std::to_string(doc.records[next].id) + " holds itself";
                auto at = std::find_if(path.begin(), path.end(), [&](const auto& step) { return step.first == next; });
                if (at + 1 != path.end()) error += " through array " + std::to_string(doc.records[(at + 1)->first].id);
                return platform::Error{error};
            }
        }
    }
    return platform::Ok();
}

Members::Members(const Document& doc, const Record& classRecord) : doc_(&doc), record_(&classRecord) {}

Result<Members> Members::Root(const Document& doc) {
    const Record* root = doc.Root();
    if (!root) return platform::Error{"the stream has no root object"};
    if (!root->IsClass())
        return platform::Error{std::string("the root object is a ") + Name(root->type) + " record, not a class"};
    return Members(doc, *root);
}

const Value* Members::Find(std::string_view name) const {
    const std::vector<std::string_view>& names = Layout().memberNames;
    const size_t n = std::min(names.size(), record_->values.size());
    for (size_t k = 0; k < n; ++k) {
        const size_t i = (next_ + k) % n;
        if (names[i] == name) {
            next_ = i + 1;
            return &record_->values[i];
        }
    }
    return nullptr;
}

bool Members::Has(std::string_view name) const {
    const Value* v = Find(name);
    return v && !IsNull(*v);
}

const Record* Members::Target(const Value& v) const {
    if (v.kind == Value::Kind::Record) return v.record < doc_->records.size() ? &doc_->records[v.record] : nullptr;
    if (v.kind == Value::Kind::Reference) return doc_->Find(v.id);
    return nullptr;
}

std::string Members::Describe(const Value& v) const {
    if (v.kind == Value::Kind::Primitive || v.kind == Value::Kind::TypedPrimitive) return Name(v.primitive.type);
    if (IsNull(v)) return "null";
    const Record* r = Target(v);
    if (!r) return "a reference to nothing";
    if (r->type == RecordType::BinaryObjectString) return "a string";
    if (r->IsClass()) return "an object of class " + doc_->LayoutOf(*r).name;
    const ArrayPart& a = doc_->Array(*r);
    std::string element = a.element.type == BinaryType::Primitive ? Name(a.element.primitive) : Name(a.element.type);
    if (a.lengths.size() == 1) return "an array of " + element;
    return "an array of rank " + std::to_string(a.lengths.size()) + " of " + element;
}

platform::Error Members::WrongType(std::string_view name, const Value& v, const std::string& expected) const {
    return platform::Error{Quoted(name) + " is " + Describe(v) + ", not " + expected};
}

Result<int32_t> Members::Int32(std::string_view name, int32_t fallback) const {
    const Value* v = Find(name);
    if (!v) return fallback;
    if (!IsPrimitive(*v, PrimitiveType::Int32)) return WrongType(name, *v, "Int32");
    return v->primitive.AsInt32();
}

Result<float> Members::Single(std::string_view name, float fallback) const {
    const Value* v = Find(name);
    if (!v) return fallback;
    if (!IsPrimitive(*v, PrimitiveType::Single)) return WrongType(name, *v, "Single");
    return v->primitive.AsSingle();
}

Result<bool> Members::Boolean(std::string_view name, bool fallback) const {
    const Value* v = Find(name);
    if (!v) return fallback;
    if (!IsPrimitive(*v, PrimitiveType::Boolean)) return WrongType(name, *v, "Boolean");
    return v->primitive.AsBoolean();
}

Result<std::string> Members::String(std::string_view name, std::string fallback) const {
    const Value* v = Find(name);
    if (!v || IsNull(*v)) return fallback;
    const Record* r = Target(*v);
    if (!r || r->type != RecordType::BinaryObjectString) return WrongType(name, *v, "a string");
    return std::string(doc_->Text(*r));
}

Result<const ArrayPart*> Members::ArrayOf(std::string_view name, PrimitiveType type, size_t rank) const {
    const Value* v = Find(name);
    if (!v || IsNull(*v)) return nullptr;
    const Record* r = Target(*v);
    const ArrayPart* a = r && r->IsArray() ? &doc_->Array(*r) : nullptr;
    if (!a || a->element.type != BinaryType::Primitive || a->element.primitive != type || a->lengths.size() != rank) {
        std::string expected = rank == 1 ? "an array of " : "an array of rank " + std::to_string(rank) + " of ";
        return WrongType(name, *v, expected + Name(type));
    }
    return a;
}

Result<std::vector<int32_t>> Members::Int32Array(std::string_view name, std::vector<int32_t> fallback) const {
    auto r = ArrayOf(name, PrimitiveType::Int32, 1);
    if (!r) return platform::Error{r.error()};
    if (!*r) return fallback;
    std::vector<int32_t> out((*r)->raw.size() / 4);
    if (!out.empty()) std::memcpy(out.data(), (*r)->raw.data(), out.size() * 4);
    return out;
}

Result<std::vector<float>> Members::SingleArray(std::string_view name, std::vector<float> fallback) const {
    auto r = ArrayOf(name, PrimitiveType::Single, 1);
    if (!r) return platform::Error{r.error()};
    if (!*r) return fallback;
    std::vector<float> out((*r)->raw.size() / 4);
    if (!out.empty()) std::memcpy(out.data(), (*r)->raw.data(), out.size() * 4);
    return out;
}

Result<std::vector<bool>> Members::BooleanArray(std::string_view name, std::vector<bool> fallback) const {
    auto r = ArrayOf(name, PrimitiveType::Boolean, 1);
    if (!r) return platform::Error{r.error()};
    if (!*r) return fallback;
    std::vector<bool> out((*r)->raw.size());
    for (size_t i = 0; i < out.size(); ++i) out[i] = (*r)->raw[i] != 0;
    return out;
}

Result<BoolGrid> Members::Boolean2D(std::string_view name, BoolGrid fallback) const {
    auto r = ArrayOf(name, PrimitiveType::Boolean, 2);
    if (!r) return platform::Error{r.error()};
    if (!*r) return fallback;
    BoolGrid grid;
    grid.rows = (*r)->lengths[0];
    grid.cols = (*r)->lengths[1];
    grid.cells.resize((*r)->raw.size());
    for (size_t i = 0; i < grid.cells.size(); ++i) grid.cells[i] = (*r)->raw[i] != 0;
    return grid;
}

Result<std::vector<std::optional<std::string>>> Members::StringArray(
    std::string_view name, std::vector<std::optional<std::string>> fallback) const {
    const Value* v = Find(name);
    if (!v || IsNull(*v)) return fallback;
    const Record* r = Target(*v);
    if (!r || !r->IsArray() || doc_->Array(*r).element.type != BinaryType::String ||
        doc_->Array(*r).lengths.size() != 1)
        return WrongType(name, *v, "an array of strings");
    const int64_t count = doc_->ElementCount(*r);
    if (count > kMaxStringArray)
        return platform::Error{Quoted(name) + " has " + std::to_string(count) + " strings, more than " +
                               std::to_string(kMaxStringArray)};
    std::vector<std::optional<std::string>> out;
    out.reserve(static_cast<size_t>(count));
    for (const Value& e : r->values) {
        if (IsNull(e)) {
            out.insert(out.end(), static_cast<size_t>(e.Slots()), std::nullopt);
            continue;
        }
        const Record* s = Target(e);
        if (!s || s->type != RecordType::BinaryObjectString)
            return platform::Error{Quoted(name) + " element " + std::to_string(out.size()) + " is " + Describe(e) +
                                   ", not a string"};
        out.emplace_back(doc_->Text(*s));
    }
    return out;
}

Status Members::ReadsAs(std::string_view name, MemberKind kind) const {
    auto status = [](const auto& result) -> Status {
        if (!result) return platform::Error{result.error()};
        return platform::Ok();
    };
    using K = MemberKind;
    switch (kind) {
        case K::Int32: return status(Int32(name));
        case K::Single: return status(Single(name));
        case K::Boolean: return status(Boolean(name));
        case K::String: return status(String(name));
        case K::Int32Array: return status(Int32Array(name));
        case K::SingleArray: return status(SingleArray(name));
        case K::BooleanArray: return status(BooleanArray(name));
        case K::StringArray: return status(StringArray(name));
        case K::Boolean2D: return status(Boolean2D(name));
    }
    return platform::Ok();
}

}  // namespace nrbf
