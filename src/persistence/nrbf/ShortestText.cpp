#include "persistence/nrbf/ShortestText.h"

#include <cstdio>
#include <cstdlib>

namespace nrbf {

namespace {

float ReadBack(const char* s, float) { return std::strtof(s, nullptr); }
double ReadBack(const char* s, double) { return std::strtod(s, nullptr); }

// `v` finite.
template <class F>
std::string Shortest(F v) {
    // The nearest decimal of each length in turn: the first that reads back is the shortest.
    char buf[48];
    for (int decimals = 0; decimals < 17; ++decimals) {
        std::snprintf(buf, sizeof buf, "%.*e", decimals, static_cast<double>(v));
        if (ReadBack(buf, v) == v) break;
    }
    // buf is [-]d[.ddd]e(+|-)xx
    const std::string text = buf;
    const bool negative = text[0] == '-';
    const size_t e = text.find('e');
    std::string digits;
    for (size_t i = negative ? 1 : 0; i < e; ++i)
        if (text[i] != '.') digits += text[i];
    const int exponent = std::atoi(text.c_str() + e + 1);
    const int n = static_cast<int>(digits.size());

    // A whole number in the plain form is written exactly, as to_chars does.
    std::string plain;
    if (exponent >= n - 1) {
        char whole[320];  // the largest double has 309 digits
        std::snprintf(whole, sizeof whole, "%.0f", negative ? -static_cast<double>(v) : static_cast<double>(v));
        plain = whole;
    } else if (exponent >= 0) {
        plain = digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
    } else {
        plain = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    }

    std::string scientific = digits.substr(0, 1);
    if (n > 1) scientific += "." + digits.substr(1);
    const int magnitude = exponent < 0 ? -exponent : exponent;
    scientific += exponent < 0 ? "e-" : "e+";
    if (magnitude < 10) scientific += '0';
    scientific += std::to_string(magnitude);

    return (negative ? "-" : "") + (scientific.size() < plain.size() ? scientific : plain);
}

}  // namespace

std::string ShortestText(float v) { return Shortest(v); }
std::string ShortestText(double v) { return Shortest(v); }

}  // namespace nrbf
