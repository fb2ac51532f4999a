#include "app/History.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <map>
#include <set>
#include <variant>

#include "platform/DebugLog.h"
#include "platform/SaveWriter.h"

namespace history {

namespace {

void Quote(std::string& out, const std::string& s) {
    static const char* const kHex = "0123456789abcdef";
    out += '"';
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20 || u == 0x7f) {
            out += "\\u00";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xc0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xe0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    }
}

// A reader of the flat objects Line() writes: strings, whole numbers and one array of them.
class Reader {
public:
    explicit Reader(const std::string& s) : s_(s) {}

    using Value = std::variant<std::string, int64_t, std::vector<int64_t>>;

    bool Object(std::map<std::string, Value>& out) {
        if (!Take('{')) return false;
        if (Take('}')) return End();
        do {
            std::string key;
            if (!String(key) || !Take(':')) return false;
            Value v;
            if (!AnyValue(v)) return false;
            out[key] = std::move(v);
        } while (Take(','));
        return Take('}') && End();
    }

private:
    void Space() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\r')) ++i_;
    }
    bool Take(char c) {
        Space();
        if (i_ >= s_.size() || s_[i_] != c) return false;
        ++i_;
        return true;
    }
    bool End() {
        Space();
        return i_ == s_.size();
    }
    bool AnyValue(Value& v) {
        Space();
        if (i_ >= s_.size()) return false;
        if (s_[i_] == '"') {
            std::string text;
            if (!String(text)) return false;
            v = std::move(text);
            return true;
        }
        if (s_[i_] == '[') {
            ++i_;
            std::vector<int64_t> numbers;
            if (Take(']')) {
                v = std::move(numbers);
                return true;
            }
            do {
                int64_t n = 0;
                if (!Number(n)) return false;
                numbers.push_back(n);
            } while (Take(','));
            if (!Take(']')) return false;
            v = std::move(numbers);
            return true;
        }
        int64_t n = 0;
        if (!Number(n)) return false;
        v = n;
        return true;
    }
    bool Number(int64_t& n) {
        Space();
        auto [end, ec] = std::from_chars(s_.data() + i_, s_.data() + s_.size(), n);
        if (ec != std::errc()) return false;
        i_ = static_cast<std::size_t>(end - s_.data());
        return true;
    }
    bool Hex4(uint32_t& cp) {
        if (i_ + 4 > s_.size()) return false;
        auto [end, ec] = std::from_chars(s_.data() + i_, s_.data() + i_ + 4, cp, 16);
        if (ec != std::errc() || end != s_.data() + i_ + 4) return false;
        i_ += 4;
        return true;
    }
    bool String(std::string& out) {
        if (!Take('"')) return false;
        while (i_ < s_.size()) {
            const char c = s_[i_++];
            if (c == '"') return true;
            if (static_cast<unsigned char>(c) < 0x20) return false;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (i_ >= s_.size()) return false;
            const char e = s_[i_++];
            switch (e) {
                case '"':
                case '\\':
                case '/': out += e; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    uint32_t cp = 0;
                    if (!Hex4(cp)) return false;
                    // A pair of surrogates is one character; a lone one is no character.
                    if (cp >= 0xd800 && cp < 0xdc00) {
                        uint32_t low = 0;
                        if (!Take('\\') || !Take('u') || !Hex4(low) || low < 0xdc00 || low >= 0xe000) return false;
                        cp = 0x10000 + ((cp - 0xd800) << 10) + (low - 0xdc00);
                    } else if (cp >= 0xdc00 && cp < 0xe000) {
                        return false;
                    }
                    AppendUtf8(out, cp);
                    break;
                }
                default: return false;
            }
        }
        return false;
    }

    const std::string& s_;
    std::size_t i_ = 0;
};

template <class T>
bool Get(const std::map<std::string, Reader::Value>& m, const char* key, T& out) {
    auto it = m.find(key);
    if (it == m.end() || !std::holds_alternative<T>(it->second)) return false;
    out = std::get<T>(it->second);
    return true;
}

}  // namespace

std::string Line(const RunRecord& run) {
    // Appended piece by piece: GCC 12 warns falsely of overlapping copies in "a" + string.
    std::string out = "{\"when\":";
    auto number = [&out](const char* key, int64_t v) {
        out += key;
        out += std::to_string(v);
    };
    Quote(out, run.when);
    out += ",\"name\":";
    Quote(out, run.name);
    number(",\"floor\":", run.floor);
    number(",\"rounds\":", run.rounds);
    number(",\"fightsWon\":", run.fightsWon);
    number(",\"fightsLost\":", run.fightsLost);
    out += ",\"cause\":";
    Quote(out, run.cause);
    if (!run.causeCode.empty()) {
        out += ",\"causeCode\":";
        Quote(out, run.causeCode);
    }
    out += ",\"evolution\":";
    Quote(out, run.evolution);
    out += ",\"skills\":[";
    for (std::size_t i = 0; i < run.skills.size(); ++i) number(i ? "," : "", run.skills[i]);
    number("],\"evil\":", run.evil);
    number(",\"death\":", run.death);
    out += '}';
    return out;
}

std::optional<RunRecord> Parse(const std::string& line) {
    std::map<std::string, Reader::Value> m;
    if (!Reader(line).Object(m)) return std::nullopt;
    RunRecord run;
    std::vector<int64_t> skills;
    const bool ok = Get(m, "when", run.when) && Get(m, "name", run.name) && Get(m, "floor", run.floor) &&
                    Get(m, "rounds", run.rounds) && Get(m, "fightsWon", run.fightsWon) &&
                    Get(m, "fightsLost", run.fightsLost) && Get(m, "cause", run.cause) &&
                    Get(m, "evolution", run.evolution) && Get(m, "skills", skills) && Get(m, "evil", run.evil) &&
                    Get(m, "death", run.death) && skills.size() == run.skills.size();
    if (!ok) return std::nullopt;
    Get(m, "causeCode", run.causeCode);
    std::copy(skills.begin(), skills.end(), run.skills.begin());
    return run;
}

Contents Split(const std::string& bytes) {
    Contents c;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        const std::string line = bytes.substr(start, end - start);
        start = end + 1;
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        if (auto run = Parse(line)) c.runs.push_back(std::move(*run));
        else ++c.damagedLines;
    }
    return c;
}

std::vector<RunRecord> Load(const platform::SaveWriter& files, int64_t deaths) {
    if (!files.Exists(kFileName)) return {};
    auto bytes = files.Read(kFileName);
    if (!bytes) return {};
    const std::vector<RunRecord> lines = Split(*bytes).runs;
    std::vector<RunRecord> runs;
    std::set<int64_t> seen;
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        if (it->death <= deaths && seen.insert(it->death).second) runs.push_back(*it);
    std::reverse(runs.begin(), runs.end());
    return runs;
}

void Append(platform::SaveWriter& files, platform::DebugLog& log, const RunRecord& run, std::string& written) {
    std::string kept;  // the sound lines the file holds
    if (files.Exists(kFileName)) {
        auto bytes = files.Read(kFileName);
        if (bytes && !written.empty() && *bytes == written) {
            kept = std::move(*bytes);
        } else {
            Contents c = bytes ? Split(*bytes) : Contents{};
            if (!bytes || c.damagedLines > 0) {
                auto aside = files.KeepAside(kFileName);
                if (!aside) {
                    log.Log(std::string(kFileName) + " is damaged and could not be kept aside (" + aside.error() +
                            "): this run is not added");
                    return;
                }
                log.Log(std::string(kFileName) + " is damaged, kept aside as " + *aside);
            }
            for (const RunRecord& r : c.runs) kept += Line(r) + "\n";
        }
    }
    kept += Line(run) + "\n";
    std::size_t from = 0;
    for (auto lines = static_cast<std::size_t>(std::count(kept.begin(), kept.end(), '\n')); lines > kMaxRuns; --lines)
        from = kept.find('\n', from) + 1;
    kept.erase(0, from);
    written = kept;
    files.Write(kFileName, std::move(kept));
}

std::vector<RunRecord> Best(const std::vector<RunRecord>& runs, std::size_t count) {
    std::vector<RunRecord> best = runs;
    std::stable_sort(best.begin(), best.end(),
                     [](const RunRecord& a, const RunRecord& b) { return a.floor > b.floor; });
    if (best.size() > count) best.resize(count);
    return best;
}

std::vector<RunRecord> Last(const std::vector<RunRecord>& runs, std::size_t count) {
    const std::size_t n = std::min(count, runs.size());
    return {runs.rbegin(), runs.rbegin() + static_cast<std::ptrdiff_t>(n)};
}

std::string Now() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S", &local);
    return buffer;
}

}  // namespace history
