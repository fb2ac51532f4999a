#include "platform/NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace platform {

double RoundHalfEven(double v) {
    if (!std::isfinite(v)) return v;
    return std::nearbyint(v);  // the default rounding mode is to nearest, ties to even
}

std::string FormatWhole(double v) {
    double r = RoundHalfEven(v);
    if (!std::isfinite(r)) return r > 0 ? "Infinity" : (r < 0 ? "-Infinity" : "NaN");
    if (r == 0) r = 0;  // no "-0"
    // A whole number within the 64-bit range reads the same as its integer.
    if (std::fabs(r) < 9.2e18) return std::to_string(static_cast<long long>(r));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", r);
    return buf;
}

std::string FormatHash(double v) {
    std::string s = FormatWhole(v);
    return s == "0" ? std::string() : s;
}

std::string FormatHashDot(double v) {
    if (!std::isfinite(v)) return FormatWhole(v);
    double tenths = RoundHalfEven(v * 10.0);
    if (tenths == 0) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", tenths / 10.0);
    std::string s = buf;
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    return s;
}

}  // namespace platform
