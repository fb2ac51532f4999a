#pragma once
// Streams written by hand, byte by byte, as the format lays them out.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace nrbf::test {

struct Bytes {
    std::string s;

    Bytes& U8(uint8_t v) {
        s.push_back(static_cast<char>(v));
        return *this;
    }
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
    Bytes& Header(int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
    Bytes& End() { return U8(11); }
    Bytes& Library(int32_t id, std::string_view name = "Lib") { return U8(12).I32(id).Str(name); }
    Bytes& String(int32_t id, std::string_view v) { return U8(6).I32(id).Str(v); }
    Bytes& Ref(int32_t id) { return U8(9).I32(id); }
    Bytes& Null() { return U8(10); }
    // SystemClassWithMembers with no members: the smallest object there is.
    Bytes& Empty(int32_t id, std::string_view name = "E") { return U8(2).I32(id).Str(name).I32(0); }
};

}  // namespace nrbf::test
