#pragma once
// Streams written by hand, byte by byte, as the format lays them out.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "persistence/nrbf/Document.h"

namespace nrbf::test {

struct Bytes {
    std::string s;

    Bytes& U8(uint8_t v) {
        s.push_back(static_cast<char>(v));
        return *this;
    }
    // A record type, member type, primitive type or array shape, as its code.
    template <class E>
    requires std::is_enum_v<E> Bytes& Code(E code) { return U8(static_cast<uint8_t>(code)); }
    Bytes& I32(int32_t v) { return Raw(&v, 4); }
    Bytes& Raw(const void* p, size_t n) {
        s.append(static_cast<const char*>(p), n);
        return *this;
    }
    Bytes& Raw(std::string_view v) { return Raw(v.data(), v.size()); }
    // A length-prefixed string: the length in 7-bit groups, low group first.
    Bytes& Str(std::string_view v) {
        uint32_t n = static_cast<uint32_t>(v.size());
        while (n >= 0x80) {
            U8(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        U8(static_cast<uint8_t>(n));
        return Raw(v);
    }
    Bytes& Header(int32_t root = 1) { return Code(RecordType::SerializedStreamHeader).I32(root).I32(-1).I32(1).I32(0); }
    Bytes& End() { return Code(RecordType::MessageEnd); }
    Bytes& Library(int32_t id, std::string_view name = "Lib") {
        return Code(RecordType::BinaryLibrary).I32(id).Str(name);
    }
    Bytes& String(int32_t id, std::string_view v) { return Code(RecordType::BinaryObjectString).I32(id).Str(v); }
    Bytes& Ref(int32_t id) { return Code(RecordType::MemberReference).I32(id); }
    Bytes& Null() { return Code(RecordType::ObjectNull); }
    // SystemClassWithMembers with no members: the smallest object there is.
    Bytes& Empty(int32_t id, std::string_view name = "E") {
        return Code(RecordType::SystemClassWithMembers).I32(id).Str(name).I32(0);
    }
};

}  // namespace nrbf::test
