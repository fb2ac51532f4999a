#include "platform/DebugLog.h"

#include <cstdio>

namespace platform {

void DebugLog::Log(const std::string& line) {
    // Keep memory bounded in long headless sessions.
    if (lines_.size() >= 10000) lines_.erase(lines_.begin(), lines_.begin() + 5000);
    lines_.push_back(line);
    if (echo) std::fprintf(stderr, "[drevan] %s\n", line.c_str());
}

bool DebugLog::Contains(const std::string& fragment) const {
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace platform
