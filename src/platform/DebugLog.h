#pragma once
// Short lines for developers, never shown to the player. Kept in memory for tests;
// printed to stderr when echo is on (--verbose).
#include <string>
#include <vector>

namespace platform {

class DebugLog {
public:
    void Log(const std::string& line);
    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(const std::string& fragment) const;
    void Clear() { lines_.clear(); }
    bool echo = false;

private:
    std::vector<std::string> lines_;
};

}  // namespace platform
