#include "platform/RichText.h"

#include <cctype>
#include <cmath>
#include <cstring>

namespace platform {

namespace {
struct Named {
    const char* name;
    Color color;
};
constexpr Named kNames[] = {
    {"black", {0, 0, 0, 255}},       {"blue", {0, 0, 255, 255}},          {"green", {0, 128, 0, 255}},
    {"orange", {255, 165, 0, 255}},  {"purple", {128, 0, 128, 255}},      {"red", {255, 0, 0, 255}},
    {"white", {255, 255, 255, 255}}, {"yellow", {255, 255, 0, 255}},      {"cyan", {0, 255, 255, 255}},
    {"magenta", {255, 0, 255, 255}}, {"grey", {128, 128, 128, 255}},      {"gray", {128, 128, 128, 255}},
    {"lime", {0, 255, 0, 255}},      {"brown", {165, 42, 42, 255}},       {"aqua", {0, 255, 255, 255}},
    {"darkblue", {0, 0, 160, 255}},  {"lightblue", {173, 216, 230, 255}}, {"maroon", {128, 0, 0, 255}},
    {"navy", {0, 0, 128, 255}},      {"olive", {128, 128, 0, 255}},       {"silver", {192, 192, 192, 255}},
    {"teal", {0, 128, 128, 255}},
};

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// RRGGBB or RRGGBBAA.
bool ParseHexDigits(const std::string& digits, Color& out) {
    if (digits.size() != 6 && digits.size() != 8) return false;
    uint8_t ch[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < digits.size(); i += 2) {
        const int hi = Hex(digits[i]), lo = Hex(digits[i + 1]);
        if (hi < 0 || lo < 0) return false;
        ch[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}
}  // namespace

bool ParseColorValue(const std::string& value, Color& out) {
    std::string v = value;
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (!v.empty() && v[0] == '#') return ParseHexDigits(v.substr(1), out);
    // A text that lost its "#" still shows its colour rather than the raw tag.
    if (ParseHexDigits(v, out)) return true;
    std::string lower;
    for (char c : v) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& n : kNames)
        if (lower == n.name) {
            out = n.color;
            return true;
        }
    return false;
}

std::vector<RichLine> ParseRichText(const std::string& text, Color base) {
    std::vector<RichLine> lines(1);
    std::vector<Color> stack{base};
    auto emit = [&](const std::string& s) {
        if (s.empty()) return;
        RichLine& line = lines.back();
        if (!line.empty() && line.back().color == stack.back()) line.back().text += s;
        else line.push_back({s, stack.back()});
    };
    std::string pending;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') {
            emit(pending);
            pending.clear();
            lines.emplace_back();
            ++i;
            continue;
        }
        if (c == '<') {
            const size_t close = text.find('>', i);
            if (close != std::string::npos) {
                const std::string tag = text.substr(i + 1, close - i - 1);
                Color col;
                if (tag.size() > 6 && strncasecmp(tag.c_str(), "color=", 6) == 0 &&
                    ParseColorValue(tag.substr(6), col)) {
                    emit(pending);
                    pending.clear();
                    col.a = static_cast<uint8_t>(col.a * stack.back().a / 255);
                    stack.push_back(col);
                    i = close + 1;
                    continue;
                }
                if (strcasecmp(tag.c_str(), "/color") == 0 && stack.size() > 1) {
                    emit(pending);
                    pending.clear();
                    stack.pop_back();
                    i = close + 1;
                    continue;
                }
            }
        }
        pending += c;
        ++i;
    }
    emit(pending);
    return lines;
}

namespace {
float Linear(uint8_t channel) {
    const float c = channel / 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float Luminance(Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }

uint8_t Mix(uint8_t from, uint8_t to, float t) { return static_cast<uint8_t>(std::lround(from + (to - from) * t)); }
}  // namespace

float ContrastRatio(Color a, Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::fmax(la, lb) + 0.05f) / (std::fmin(la, lb) + 0.05f);
}

Color LiftToContrast(Color color, Color backdrop, float ratio) {
    if (ContrastRatio(color, backdrop) >= ratio) return color;
    const Color white{255, 255, 255, color.a}, black{0, 0, 0, color.a};
    const Color target = ContrastRatio(white, backdrop) >= ContrastRatio(black, backdrop) ? white : black;
    auto mixed = [&](float t) {
        return Color{Mix(color.r, target.r, t), Mix(color.g, target.g, t), Mix(color.b, target.b, t), color.a};
    };
    // The least mix that reaches the ratio keeps the most of the colour's hue.
    float lo = 0, hi = 1;
    for (int i = 0; i < 16; ++i) {
        const float mid = (lo + hi) / 2;
        (ContrastRatio(mixed(mid), backdrop) >= ratio ? hi : lo) = mid;
    }
    return mixed(hi);
}

std::string StripRichText(const std::string& text) {
    std::string out;
    const auto lines = ParseRichText(text, {});
    for (size_t l = 0; l < lines.size(); ++l) {
        if (l) out += '\n';
        for (const auto& run : lines[l]) out += run.text;
    }
    return out;
}

}  // namespace platform
