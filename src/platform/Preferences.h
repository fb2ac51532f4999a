#pragma once
// A small store of string values, kept as "key=value" lines in one text file
// ($XDG_CONFIG_HOME/drevan/preferences), written back atomically on every change.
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

private:
    std::string path_;
    DebugLog* log_;
    std::map<std::string, std::string> values_;
};

}  // namespace platform
