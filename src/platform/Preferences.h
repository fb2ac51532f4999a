#pragma once
// A small store of string values, kept as "key=value" lines in one text file
// ($XDG_CONFIG_HOME/drevan/preferences), written back atomically on every change, through a
// link to where the link points. Anything but a small regular file there is not read.
#include <cstddef>
#include <map>
#include <string>

namespace platform {

class DebugLog;

class Preferences {
public:
    // An empty path keeps the values in memory only.
    Preferences(std::string path, DebugLog* log);

    bool HasKey(const std::string& key) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    void SetString(const std::string& key, const std::string& value);

    static std::string DefaultPath();
    // A few keys take a few dozen bytes.
    static constexpr std::size_t kMaxSize = 64 * 1024;

private:
    void Ignore(const std::string& why) const;
    void NotSaved(const std::string& why) const;

    std::string path_;
    DebugLog* log_;
    std::map<std::string, std::string> values_;
};

}  // namespace platform
