#include "frontend/sdl/Png.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace sdlfront {

namespace {

void PutBig32(std::vector<unsigned char>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

// A chunk: its length, its type, the data, and the CRC of type and data.
void Chunk(std::vector<unsigned char>& out, const char (&type)[5], const unsigned char* data, size_t size) {
    PutBig32(out, static_cast<uint32_t>(size));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    PutBig32(out, static_cast<uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

// Deflate's bits go out from the lowest up; its Huffman codes are read from their top bit.
class Bits {
public:
    explicit Bits(std::vector<unsigned char>& out) : out_(out) {}
    void Put(uint32_t value, int count) {
        acc_ |= static_cast<uint64_t>(value) << used_;
        used_ += count;
        while (used_ >= 8) {
            out_.push_back(static_cast<unsigned char>(acc_));
            acc_ >>= 8;
            used_ -= 8;
        }
    }
    void Finish() {
        if (used_ > 0) out_.push_back(static_cast<unsigned char>(acc_));
        acc_ = 0;
        used_ = 0;
    }

private:
    std::vector<unsigned char>& out_;
    uint64_t acc_ = 0;
    int used_ = 0;
};

// A symbol of deflate's fixed code, its bits already in the order they go out.
struct Code {
    uint16_t bits = 0;
    uint8_t count = 0;
};

Code Reversed(uint32_t code, int count) {
    uint32_t r = 0;
    for (int i = 0; i < count; ++i) r |= ((code >> i) & 1u) << (count - 1 - i);
    return {static_cast<uint16_t>(r), static_cast<uint8_t>(count)};
}

// The fixed literal/length code: 0-143 in 8 bits from 0x30, 144-255 in 9 from 0x190,
// 256-279 in 7 from 0, 280-287 in 8 from 0xC0.
const std::array<Code, 288>& FixedCodes() {
    static const std::array<Code, 288> codes = [] {
        std::array<Code, 288> c{};
        for (uint32_t s = 0; s < 288; ++s)
            c[s] = s < 144   ? Reversed(0x30 + s, 8)
                   : s < 256 ? Reversed(0x190 + s - 144, 9)
                   : s < 280 ? Reversed(s - 256, 7)
                             : Reversed(0xC0 + s - 280, 8);
        return c;
    }();
    return codes;
}

constexpr uint16_t kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                      31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr uint8_t kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                      2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr uint16_t kDistanceBase[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                        33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                        1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr uint8_t kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                        6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

constexpr size_t kWindow = 32768;
constexpr size_t kLongest = 258;

// One distance's code and extra bits, worked out once: only two are ever used.
struct Distance {
    size_t distance = 0;
    Code code;
    uint32_t extra = 0;
    int extraBits = 0;
};

Distance DistanceCode(size_t distance) {
    int k = 29;
    while (kDistanceBase[k] > distance) --k;
    return {distance, Reversed(static_cast<uint32_t>(k), 5), static_cast<uint32_t>(distance - kDistanceBase[k]),
            kDistanceExtra[k]};
}

// One row as the file holds it: unfiltered (its filter byte 0), as R, G, B.
void Row(SDL_Surface* surface, size_t y, unsigned char* to) {
    const auto* from = static_cast<const unsigned char*>(surface->pixels) + y * static_cast<size_t>(surface->pitch);
    *to++ = 0;
    for (int x = 0; x < surface->w; ++x, from += 4, to += 3) {
        to[0] = from[2];
        to[1] = from[1];
        to[2] = from[0];
    }
}

// Rows of flat pixel art repeat the pixel before and the row above; the matches are looked
// for only there, and written with deflate's fixed code: no searching, no tables to send.
// The rows are made a few at a time, after the one before them, so a whole screen never
// needs a copy of its own.
std::vector<unsigned char> Deflate(SDL_Surface* surface) {
    const size_t h = static_cast<size_t>(surface->h);
    const size_t stride = 1 + 3 * static_cast<size_t>(surface->w);
    std::vector<unsigned char> out = {0x78, 0x01};  // zlib's header: 32K window, fastest
    out.reserve(stride * h / 16);
    Bits bits(out);
    bits.Put(1 | (1 << 1), 3);  // the last block, fixed code
    const std::array<Code, 288>& codes = FixedCodes();
    std::array<uint8_t, kLongest + 1> lengthSymbol{};
    for (int k = 0, len = 3; len <= static_cast<int>(kLongest); ++len) {
        while (k < 28 && kLengthBase[k + 1] <= len) ++k;
        lengthSymbol[static_cast<size_t>(len)] = static_cast<uint8_t>(k);
    }
    const Distance near = DistanceCode(3), above = DistanceCode(stride <= kWindow ? stride : 3);

    constexpr size_t kRows = 16;
    std::vector<unsigned char> window((kRows + 1) * stride);  // the row before, then the rows made
    const unsigned char* raw = window.data();
    size_t first = stride;  // where the rows written so far begin in the window
    size_t end = 0;
    auto matching = [&](size_t at, size_t distance) {
        if (distance > at - first) return size_t{0};
        const size_t most = std::min(kLongest, end - at);
        size_t n = 0;
        // Eight bytes at a time: the first that differs is the lowest set byte of the difference.
        for (; n + 8 <= most; n += 8) {
            uint64_t a, b;
            std::memcpy(&a, raw + at + n, 8);
            std::memcpy(&b, raw + at + n - distance, 8);
            if (a != b) return n + static_cast<size_t>(__builtin_ctzll(a ^ b) / 8);
        }
        while (n < most && raw[at + n] == raw[at + n - distance]) ++n;
        return n;
    };
    uLong adler = adler32(0, nullptr, 0);
    for (size_t y0 = 0; y0 < h; y0 += kRows) {
        const size_t rows = std::min(kRows, h - y0);
        for (size_t r = 0; r < rows; ++r) Row(surface, y0 + r, window.data() + (r + 1) * stride);
        end = (rows + 1) * stride;
        adler = adler32(adler, raw + stride, static_cast<uInt>(end - stride));
        for (size_t at = stride; at < end;) {
            size_t length = matching(at, above.distance);
            const Distance* d = &above;
            if (length < kLongest) {
                const size_t other = matching(at, near.distance);
                if (other > length) {
                    length = other;
                    d = &near;
                }
            }
            if (length < 3) {
                const Code& c = codes[raw[at]];
                bits.Put(c.bits, c.count);
                ++at;
                continue;
            }
            const int k = lengthSymbol[length];
            const Code& c = codes[257 + static_cast<size_t>(k)];
            bits.Put(c.bits, c.count);
            if (kLengthExtra[k]) bits.Put(static_cast<uint32_t>(length - kLengthBase[k]), kLengthExtra[k]);
            bits.Put(d->code.bits, d->code.count);
            if (d->extraBits) bits.Put(d->extra, d->extraBits);
            at += length;
        }
        std::memcpy(window.data(), window.data() + rows * stride, stride);
        first = 0;
    }
    const Code& stop = codes[256];
    bits.Put(stop.bits, stop.count);
    bits.Finish();
    PutBig32(out, static_cast<uint32_t>(adler));
    return out;
}

}  // namespace

std::string SavePng(SDL_Surface* surface, const std::string& path) {
    // The matches' words are compared from their lowest byte up.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "ARGB8888 lies in memory as B, G, R, A");
    if (SDL_LockSurface(surface) != 0) return SDL_GetError();
    const std::vector<unsigned char> packed = Deflate(surface);
    const auto w = static_cast<uint32_t>(surface->w), h = static_cast<uint32_t>(surface->h);
    SDL_UnlockSurface(surface);

    std::vector<unsigned char> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<unsigned char> header;
    PutBig32(header, w);
    PutBig32(header, h);
    // 8 bits a channel, RGB, deflate, the adaptive filters, not interlaced.
    header.insert(header.end(), {8, 2, 0, 0, 0});
    Chunk(file, "IHDR", header.data(), header.size());
    Chunk(file, "IDAT", packed.data(), packed.size());
    Chunk(file, "IEND", nullptr, 0);

    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return std::strerror(errno);
    std::string error;
    if (std::fwrite(file.data(), 1, file.size(), out) != file.size()) error = std::strerror(errno ? errno : EIO);
    if (std::fclose(out) != 0 && error.empty()) error = std::strerror(errno);
    if (!error.empty()) std::remove(path.c_str());  // no half-written picture left behind
    return error;
}

}  // namespace sdlfront
