#include "persistence/nrbf/Json.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "persistence/nrbf/ShortestText.h"

namespace nrbf {

namespace {

// Length of the well-formed UTF-8 sequence at s[i], or 0.
size_t Utf8Length(std::string_view s, size_t i) {
    const auto b = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    const uint8_t c = b(i);
    if (c < 0x80) return 1;
    size_t n;
    uint32_t v;
    if ((c & 0xE0) == 0xC0) {
        n = 2;
        v = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3;
        v = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4;
        v = c & 0x07;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        v = v << 6 | (b(i + k) & 0x3F);
    }
    static const uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (v < kLeast[n] || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return 0;
    return n;
}

void Quote(std::string& out, std::string_view s) {
    out += '"';
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<uint8_t>(s[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
            ++i;
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
            ++i;
        } else if (const size_t n = Utf8Length(s, i)) {
            out.append(s.substr(i, n));
            i += n;
        } else {
            out += "\\ufffd";
            ++i;
        }
    }
    out += '"';
}

std::string Utf8(uint32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | c >> 6);
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12 & 0x0F));
        s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

template <class F>
void Number(std::string& out, F v) {
    if (!std::isfinite(v)) {
        out += std::isnan(v) ? "\"NaN\"" : v > 0 ? "\"Infinity\"" : "\"-Infinity\"";
        return;
    }
    out += ShortestText(v);
}

void Scalar(std::string& out, const Primitive& p, const std::vector<std::string_view>& decimals) {
    switch (p.type) {
        case PrimitiveType::Boolean: out += p.bits ? "true" : "false"; break;
        case PrimitiveType::Single: Number(out, p.AsSingle()); break;
        case PrimitiveType::Double: Number(out, p.AsDouble()); break;
        case PrimitiveType::Char: Quote(out, Utf8(static_cast<uint32_t>(p.bits))); break;
        case PrimitiveType::Decimal:
            Quote(out, p.bits < decimals.size() ? decimals[p.bits] : std::string_view());
            break;
        case PrimitiveType::Byte:
        case PrimitiveType::UInt16:
        case PrimitiveType::UInt32:
        case PrimitiveType::UInt64: out += std::to_string(p.bits); break;
        default: out += std::to_string(p.AsSigned()); break;
    }
}

// Elements of a primitive array back from the stream's bytes; Decimals' texts go to `decimals`.
std::vector<Primitive> Decode(PrimitiveType type, std::string_view raw, std::vector<std::string_view>& decimals) {
    std::vector<Primitive> out;
    const size_t size = static_cast<size_t>(WireSize(type));
    size_t i = 0;
    while (i < raw.size()) {
        Primitive p;
        p.type = type;
        if (size > 0) {
            if (i + size > raw.size()) break;
            std::memcpy(&p.bits, raw.data() + i, size);
            i += size;
        } else if (type == PrimitiveType::Char) {
            const size_t n = Utf8Length(raw, i);
            if (n == 0 || n == 4) break;
            uint32_t v = n == 1 ? static_cast<uint8_t>(raw[i]) : static_cast<uint8_t>(raw[i]) & (n == 2 ? 0x1F : 0x0F);
            for (size_t k = 1; k < n; ++k) v = v << 6 | (static_cast<uint8_t>(raw[i + k]) & 0x3F);
            p.bits = v;
            i += n;
        } else {
            uint32_t len = 0;
            int shift = 0;
            while (i < raw.size() && shift < 35) {
                const auto b = static_cast<uint8_t>(raw[i++]);
                len |= static_cast<uint32_t>(b & 0x7F) << shift;
                shift += 7;
                if (!(b & 0x80)) break;
            }
            if (len > raw.size() - i) break;
            p.bits = decimals.size();
            decimals.push_back(raw.substr(i, len));
            i += len;
        }
        out.push_back(std::move(p));
    }
    return out;
}

class Printer {
public:
    // Without a sink the whole text is kept and given back by Run.
    Printer(const Document& doc, const JsonSink* sink) : doc_(doc), sink_(sink) {}

    std::string Run() {
        const Header& h = doc_.header;
        out_ += "{\n  \"header\": {\"rootId\": " + std::to_string(h.rootId) +
                ", \"headerId\": " + std::to_string(h.headerId) +
                ", \"majorVersion\": " + std::to_string(h.majorVersion) +
                ", \"minorVersion\": " + std::to_string(h.minorVersion) + "},\n  \"records\": [";
        bool first = true;
        while (next_ < doc_.records.size()) {
            out_ += first ? "\n" : ",\n";
            first = false;
            Indent(2);
            Object(next_, 2);
            Drain();
        }
        out_ += "\n  ]\n}\n";
        if (sink_) {
            (*sink_)(out_);
            out_.clear();
        }
        return std::move(out_);
    }

private:
    // Hands the text so far to the sink once there is a good piece of it: a large array is
    // never held whole as text.
    void Drain() {
        if (!sink_ || out_.size() < (std::size_t{1} << 16)) return;
        (*sink_)(out_);
        out_.clear();
    }
    void Indent(int level) { out_.append(static_cast<size_t>(level) * 2, ' '); }
    void Key(const char* key) {
        out_ += ", \"";
        out_ += key;
        out_ += "\": ";
    }
    void Type(const MemberType& t, const char* key) {
        Key(key);
        Quote(out_, Name(t.type));
        if (t.type == BinaryType::Primitive || t.type == BinaryType::PrimitiveArray) {
            Key("primitiveType");
            Quote(out_, Name(t.primitive));
        }
        if (t.type == BinaryType::SystemClass || t.type == BinaryType::Class) {
            Key("className");
            Quote(out_, t.className);
        }
        if (t.type == BinaryType::Class) {
            Key("libraryId");
            out_ += std::to_string(t.libraryId);
        }
    }
    void Value(const nrbf::Value& v, int level) {
        switch (v.kind) {
            case Value::Kind::Primitive: Scalar(out_, v.primitive, doc_.decimals); break;
            case Value::Kind::TypedPrimitive:
                out_ += "{\"record\": \"MemberPrimitiveTyped\"";
                Key("primitiveType");
                Quote(out_, Name(v.primitive.type));
                Key("value");
                Scalar(out_, v.primitive, doc_.decimals);
                out_ += '}';
                break;
            case Value::Kind::Record: {
                std::vector<size_t> libraries;
                while (next_ < v.record && doc_.records[next_].type == RecordType::BinaryLibrary)
                    libraries.push_back(next_++);
                if (v.record < next_ || v.record >= doc_.records.size()) {
                    out_ += "null";
                    break;
                }
                Object(v.record, level, libraries);
                break;
            }
            case Value::Kind::Reference: out_ += "{\"ref\": " + std::to_string(v.id) + "}"; break;
            case Value::Kind::Null:
            case Value::Kind::NullRecords: out_ += "null"; break;
            case Value::Kind::Nulls256:
            case Value::Kind::Nulls:
                out_ += std::string("{\"record\": \"") +
                        (v.kind == Value::Kind::Nulls256 ? "ObjectNullMultiple256" : "ObjectNullMultiple") +
                        "\", \"nulls\": " + std::to_string(v.id) + "}";
                break;
        }
    }
    void Object(size_t index, int level, const std::vector<size_t>& libraries = {}) {
        const Record& r = doc_.records[index];
        out_ += "{\"record\": ";
        Quote(out_, Name(r.type));
        Key("offset");
        out_ += std::to_string(r.offset);
        if (!libraries.empty()) {
            Key("librariesBefore");
            out_ += '[';
            for (size_t i = 0; i < libraries.size(); ++i) {
                if (i) out_ += ", ";
                Object(libraries[i], level);
            }
            out_ += ']';
        }
        // After the libraries, which move it too: the records nested in this one come next.
        next_ = index + 1;
        Key(r.type == RecordType::BinaryLibrary ? "libraryId" : "objectId");
        out_ += std::to_string(r.id);
        switch (r.type) {
            case RecordType::BinaryLibrary:
                Key("name");
                Quote(out_, doc_.Text(r));
                break;
            case RecordType::BinaryObjectString:
                Key("value");
                Quote(out_, doc_.Text(r));
                break;
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: Array(r, level); break;
            default: Class(r, level); break;
        }
        out_ += '}';
    }
    void Class(const Record& r, int level) {
        const ClassLayout& layout = doc_.LayoutOf(r);
        if (r.type == RecordType::ClassWithId) {
            Key("metadataId");
            out_ += std::to_string(layout.classId);
        }
        Key("className");
        Quote(out_, layout.name);
        if (layout.libraryId != 0) {
            Key("libraryId");
            out_ += std::to_string(layout.libraryId);
        }
        Key("members");
        out_ += '[';
        for (size_t i = 0; i < r.values.size(); ++i) {
            out_ += i ? ",\n" : "\n";
            Indent(level + 1);
            out_ += "{\"name\": ";
            Quote(out_, i < layout.memberNames.size() ? layout.memberNames[i] : std::string_view());
            if (layout.typed && i < layout.memberTypes.size()) Type(layout.memberTypes[i], "type");
            Key("value");
            Value(r.values[i], level + 1);
            out_ += '}';
        }
        if (!r.values.empty()) {
            out_ += '\n';
            Indent(level);
        }
        out_ += ']';
    }
    void Array(const Record& r, int level) {
        const ArrayPart& a = doc_.Array(r);
        if (r.type == RecordType::BinaryArray) {
            Key("arrayType");
            Quote(out_, Name(a.shape));
        }
        Key("lengths");
        out_ += '[';
        for (size_t i = 0; i < a.lengths.size(); ++i) out_ += (i ? ", " : "") + std::to_string(a.lengths[i]);
        out_ += ']';
        if (!a.lowerBounds.empty()) {
            Key("lowerBounds");
            out_ += '[';
            for (size_t i = 0; i < a.lowerBounds.size(); ++i)
                out_ += (i ? ", " : "") + std::to_string(a.lowerBounds[i]);
            out_ += ']';
        }
        Type(a.element, "elementType");
        Key("values");
        out_ += '[';
        if (a.element.type == BinaryType::Primitive) {
            std::vector<std::string_view> decimals;
            const std::vector<Primitive> elements = Decode(a.element.primitive, a.raw, decimals);
            for (size_t i = 0; i < elements.size(); ++i) {
                if (i) out_ += ", ";
                Scalar(out_, elements[i], decimals);
                Drain();
            }
            out_ += ']';
            return;
        }
        size_t printed = 0;
        for (const nrbf::Value& v : r.values) {
            // Null records in a row are one value in the document and a null each here.
            const int64_t times = v.kind == Value::Kind::NullRecords ? v.id : 1;
            for (int64_t k = 0; k < times; ++k) {
                out_ += printed++ ? ",\n" : "\n";
                Indent(level + 1);
                Value(v, level + 1);
                Drain();
            }
        }
        if (printed) {
            out_ += '\n';
            Indent(level);
        }
        out_ += ']';
    }

    const Document& doc_;
    const JsonSink* sink_;
    std::string out_;
    size_t next_ = 0;
};

}  // namespace

std::string ToJson(const Document& doc) { return Printer(doc, nullptr).Run(); }

void WriteJson(const Document& doc, const JsonSink& sink) { Printer(doc, &sink).Run(); }

}  // namespace nrbf
