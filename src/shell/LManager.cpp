#include "shell/LManager.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <set>

#include "game/Game.h"
#include "game/TextIds.h"
#include "platform/Embedded.h"
#include "platform/SystemLanguage.h"

namespace {

bool KnownLanguage(const std::string& lang) { return lang == "en_US" || lang == "ru_RU"; }

// The file's escapes: \n a line break, \\ a backslash. False for any other escape.
bool Unescape(std::string_view raw, std::string& text) {
    text.clear();
    text.reserve(raw.size());
    // Whole runs between escapes at once: a slow phone reads the file at every start.
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const std::size_t escape = std::min(raw.find('\\', i), raw.size());
        text.append(raw, i, escape - i);
        if (escape == raw.size()) break;
        i = escape + 1;
        if (i == raw.size()) return false;
        if (raw[i] == 'n') text += '\n';
        else if (raw[i] == '\\') text += '\\';
        else return false;
    }
    return true;
}

// The files handed in by Provide, by language code.
std::map<std::string, std::string>& Provided() {
    static std::map<std::string, std::string> files;
    return files;
}

std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += "\\n";
        else if (c == '\\') out += "\\\\";
        else out += c;
    }
    return out;
}

}  // namespace

LManager::LManager(Game& game) : game_(game) {}

std::string LManager::LanguageFor(const std::string& stored, const std::string& system) {
    if (KnownLanguage(stored)) return stored;
    const bool russian = system == "ru" || system == "uk" || system == "be";
    return russian ? "ru_RU" : "en_US";
}

LManager* LManager::Registered(Game& game) { return static_cast<LManager*>(game.texts.instance.get()); }

void LManager::Awake() {
    platform::Preferences& prefs = game_.engine.prefs;
    // Only the start-up and ChangeLang write the key, but the preferences file is plain
    // text: a value that names neither language is chosen again as on a first start.
    if (!KnownLanguage(prefs.GetString("Language"))) {
        if (prefs.HasKey("Language"))
            game_.engine.log.Log("Language \"" + prefs.GetString("Language") + "\" unknown, chosen again");
        const std::string system = game_.texts.systemLanguage ? game_.texts.systemLanguage() : "en";
        prefs.SetString("Language", LanguageFor({}, system));
    }
    CLanguage = prefs.GetString("Language");
    LLText();
    // The first component stays registered; a later one has done its part and is discarded.
    if (!game_.texts.instance) game_.texts.instance = std::make_unique<LManager>(*this);
}

void LManager::ChangeLang(int Lang) {
    game_.engine.prefs.SetString("Language", Lang == 1 ? "ru_RU" : "en_US");
    CLanguage = game_.engine.prefs.GetString("Language");
    // The registered first component keeps the process's language too.
    if (LManager* first = Registered(game_)) first->CLanguage = CLanguage;
    LLText();
}

void LManager::LLText() {
    if (!KnownLanguage(CLanguage)) return;
    std::string lang = CLanguage;
    if (TextFile(lang).empty()) {
        // A page that could not fetch the file still shows words: the other language's.
        const std::string other = lang == "ru_RU" ? "en_US" : "ru_RU";
        game_.engine.log.Log("Texts " + lang + " missing from this build" +
                             (TextFile(other).empty() ? "" : ", shown in " + other));
        if (TextFile(other).empty()) return;
        lang = other;
    }
    const Parsed& parsed = ParsedFile(lang);
    for (const Entry& e : parsed.entries) game_.texts.Array(e.array)[e.index] = e.text;
    for (const std::string& e : parsed.errors) game_.engine.log.Log("Texts " + lang + ", " + e);
}

std::vector<LManager::Entry> LManager::ParseTexts(std::string_view file, std::vector<std::string>& errors) {
    std::vector<Entry> entries;
    int lineNumber = 0;
    std::size_t pos = 0;
    while (pos < file.size()) {
        std::size_t end = file.find('\n', pos);
        if (end == std::string_view::npos) end = file.size();
        std::string_view line = file.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line[0] == '#' || line.find_first_not_of(" \t") == std::string_view::npos) continue;

        const auto where = [lineNumber] { return "line " + std::to_string(lineNumber) + ": "; };
        std::size_t tabs[3] = {line.find('\t'), std::string_view::npos, std::string_view::npos};
        for (int t = 1; t < 3 && tabs[t - 1] != std::string_view::npos; ++t) tabs[t] = line.find('\t', tabs[t - 1] + 1);
        if (tabs[1] == std::string_view::npos) {
            errors.push_back(where() + "not Array<TAB>index<TAB>Key<TAB>text");
            continue;
        }
        // A line written before the texts had keys: the code cannot name it.
        if (tabs[2] == std::string_view::npos) {
            errors.push_back(where() +
                             "no key: write Array<TAB>index<TAB>Key<TAB>text, the same key in both languages");
            continue;
        }
        const std::string_view name = line.substr(0, tabs[0]);
        const std::string_view number = line.substr(tabs[0] + 1, tabs[1] - tabs[0] - 1);
        const std::string_view key = line.substr(tabs[1] + 1, tabs[2] - tabs[1] - 1);
        const std::string_view raw = line.substr(tabs[2] + 1);

        const TextTables::ArrayShape* shape = nullptr;
        for (const TextTables::ArrayShape& a : TextTables::kArrays)
            if (a.name == name) shape = &a;
        if (!shape) {
            errors.push_back(where() + "unknown array \"" + std::string(name) + "\"");
            continue;
        }
        std::size_t index = 0;
        bool digits = !number.empty() && number.size() <= 4;
        for (char c : number) {
            if (c < '0' || c > '9') digits = false;
            else index = index * 10 + static_cast<std::size_t>(c - '0');
        }
        if (!digits || index >= shape->size) {
            errors.push_back(where() + "index \"" + std::string(number) + "\" outside " + std::string(name) + "[" +
                             std::to_string(shape->size) + "]");
            continue;
        }
        if (key.empty()) {
            errors.push_back(where() + "empty key");
            continue;
        }
        Entry entry{std::string(name), static_cast<int>(index), std::string(key), {}};
        if (raw.find('\t') != std::string_view::npos || !Unescape(raw, entry.text)) {
            errors.push_back(where() + "a tab or an escape other than \\n and \\\\ in the text");
            continue;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

void LManager::CheckKeys(const std::vector<Entry>& entries, std::vector<std::string>& errors) {
    std::map<std::pair<std::string_view, int>, std::string_view> keys;
    for (const text::Entry& e : text::kEntries) keys[{e.array, e.index}] = e.key;
    std::set<std::pair<std::string_view, int>> seen;
    for (const Entry& e : entries) {
        auto it = keys.find({e.array, e.index});
        const std::string place = e.array + "[" + std::to_string(e.index) + "]";
        if (it == keys.end()) {
            errors.push_back(place + " \"" + e.key + "\" is not in en_US.txt");
            continue;
        }
        if (it->second != e.key)
            errors.push_back(place + " has the key \"" + e.key + "\", en_US.txt \"" + std::string(it->second) + "\"");
        seen.insert(it->first);
    }
    for (const auto& [place, key] : keys)
        if (!seen.count(place))
            errors.push_back(std::string(place.first) + "[" + std::to_string(place.second) + "] \"" + std::string(key) +
                             "\" missing");
}

std::string_view LManager::TextFile(const std::string& lang) {
    if (!KnownLanguage(lang)) return {};
    if (auto it = Provided().find(lang); it != Provided().end()) return it->second;
    return platform::EmbeddedFile("text/" + lang + ".txt");
}

void LManager::Provide(const std::string& lang, std::string file) {
    if (!KnownLanguage(lang)) return;
    Provided()[lang] = std::move(file);
    Parsings().erase(lang);
}

std::map<std::string, LManager::Parsed>& LManager::Parsings() {
    static std::map<std::string, Parsed> files;
    return files;
}

const LManager::Parsed& LManager::ParsedFile(const std::string& lang) {
    // Each file is read once, at its first use.
    auto [it, added] = Parsings().try_emplace(lang);
    if (added) {
        it->second.entries = ParseTexts(TextFile(lang), it->second.errors);
        if (!it->second.entries.empty()) CheckKeys(it->second.entries, it->second.errors);
    }
    return it->second;
}

std::string LManager::Text(const std::string& lang, std::string_view array, int index) {
    std::string text;
    // A later line for the same entry wins, as it does in a fill.
    for (const Entry& e : ParsedFile(lang).entries)
        if (e.array == array && e.index == index) text = e.text;
    return text;
}

int LManager::PrintTexts(const std::string& lang, std::ostream& out, std::ostream& err) {
    if (!KnownLanguage(lang)) {
        err << "unknown language \"" << lang << "\": en_US or ru_RU\n";
        return 2;
    }
    const std::string_view file = TextFile(lang);
    if (file.empty()) {
        err << "no " << lang << " texts in this build\n";
        return 1;
    }
    std::vector<std::string> errors;
    std::vector<Entry> entries = ParseTexts(file, errors);
    CheckKeys(entries, errors);
    // By table order and index; a later line for the same entry wins, as it does in a fill.
    std::map<std::pair<std::size_t, int>, std::string> ordered;
    for (Entry& e : entries) {
        std::size_t order = 0;
        while (TextTables::kArrays[order].name != e.array) ++order;
        ordered[{order, e.index}] = std::move(e.text);
    }
    for (const auto& [key, text] : ordered)
        out << TextTables::kArrays[key.first].name << '\t' << key.second << '\t' << Escape(text) << '\n';
    for (const std::string& e : errors) err << lang << ", " << e << '\n';
    return errors.empty() ? 0 : 1;
}
