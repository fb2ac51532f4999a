#include "platform/Sprite.h"

#include <array>
#include <string>

#include "platform/Embedded.h"

namespace platform {
namespace {

bool ParseHex(std::string_view hex, uint32_t& out) {
    out = 0;
    for (char c : hex) {
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else return false;
        out = out * 16 + static_cast<uint32_t>(d);
    }
    return true;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    return s;
}

Error LineError(int line, const std::string& what) { return Error{"line " + std::to_string(line) + ": " + what}; }

}  // namespace

Result<SpriteImage> ParseSprite(std::string_view text) {
    std::array<bool, 128> known{};
    std::array<uint32_t, 128> colour{};
    bool inGrid = false;
    SpriteImage image;
    int lineNo = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!inGrid) {
            line = Trim(line);
            if (line.empty() || line.front() == '#') continue;
            if (line == "=") {
                inGrid = true;
                continue;
            }
            const unsigned char letter = static_cast<unsigned char>(line.front());
            const std::string_view value = Trim(line.substr(1));
            if (letter >= 128 || letter <= ' ' || line.size() < 2 || (line[1] != ' ' && line[1] != '\t'))
                return LineError(lineNo, "a palette line is a letter, a space and a colour");
            uint32_t c = 0;
            if (value == "transparent") c = 0;
            else if (value.size() == 7 && value[0] == '#' && ParseHex(value.substr(1), c)) c = c << 8 | 0xFF;
            else if (!(value.size() == 9 && value[0] == '#' && ParseHex(value.substr(1), c)))
                return LineError(lineNo, "cannot read the colour \"" + std::string(value) + "\"");
            known[letter] = true;
            colour[letter] = c;
            continue;
        }
        if (line.empty() && text.empty()) break;  // the file's last line break
        if (image.height == 0) image.width = static_cast<int>(line.size());
        if (static_cast<int>(line.size()) != image.width || image.width == 0)
            return LineError(lineNo, "rows differ in length");
        for (char ch : line) {
            const unsigned char letter = static_cast<unsigned char>(ch);
            if (letter >= 128 || !known[letter])
                return LineError(lineNo, std::string("the letter '") + ch + "' is not in the palette");
            image.pixels.push_back(colour[letter]);
        }
        ++image.height;
    }
    if (!inGrid) return Error{"no '=' line ends the palette"};
    if (image.height == 0) return Error{"the picture has no rows"};
    return image;
}

std::string_view SpriteText(std::string_view id) {
    for (char c : id)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return {};
    if (id.empty()) return {};
    return EmbeddedFile("sprites/" + std::string(id) + ".txt");
}

}  // namespace platform
