#include "platform/Preferences.h"

#include <sys/stat.h>

#include <cstdlib>

#include "platform/DataFolder.h"
#include "platform/DebugLog.h"

namespace platform {

namespace {
// Keys and values stay on one line each.
std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '=') out += "\\e";
        else out += c;
    }
    return out;
}
std::string Unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            char n = s[++i];
            out += n == 'n' ? '\n' : (n == 'e' ? '=' : n);
        } else {
            out += s[i];
        }
    }
    return out;
}
}  // namespace

Preferences::Preferences(std::string path, DebugLog* log) : path_(std::move(path)), log_(log) {
    if (path_.empty()) return;
    struct stat st;
    if (::stat(path_.c_str(), &st) != 0) return;  // no preferences yet
    // A pipe would never end nor a device; a file this large is none the game wrote.
    if (!S_ISREG(st.st_mode)) {
        Ignore(path_ + " is no regular file");
        return;
    }
    auto text = ReadWholeFile(path_, kMaxSize);
    if (!text) {
        Ignore(text.error());
        return;
    }
    size_t start = 0;
    const std::string& t = *text;
    while (start < t.size()) {
        size_t end = t.find('\n', start);
        if (end == std::string::npos) end = t.size();
        const std::string line = t.substr(start, end - start);
        const size_t eq = line.find('=');
        if (eq != std::string::npos) values_[Unescape(line.substr(0, eq))] = Unescape(line.substr(eq + 1));
        start = end + 1;
    }
}

bool Preferences::HasKey(const std::string& key) const { return values_.count(key) != 0; }

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    // A value set again as it stands is not written again: each write syncs the disk.
    if (auto it = values_.find(key); it != values_.end() && it->second == value) return;
    values_[key] = value;
    if (path_.empty()) return;
    std::string text;
    for (const auto& [k, v] : values_) text += Escape(k) + "=" + Escape(v) + "\n";
    // The player's link stays, and what is neither a file nor a link is left alone.
    struct stat st;
    if (::lstat(path_.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
        return NotSaved(path_ + " is no regular file");
    auto target = WriteTarget(path_);
    if (!target) return NotSaved(target.error());
    auto written = ReplaceFileAtomically(*target, text);
    if (!written) NotSaved(written.error());
}

void Preferences::Ignore(const std::string& why) const {
    if (log_) log_->Log("Preferences not read, the defaults hold: " + why);
}

void Preferences::NotSaved(const std::string& why) const {
    if (log_) log_->Log("Preferences not saved: " + why);
}

std::string Preferences::DefaultPath() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg == '/') return std::string(xdg) + "/drevan/preferences";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.config/drevan/preferences";
}

}  // namespace platform
