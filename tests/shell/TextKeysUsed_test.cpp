// Every key of the text files is named somewhere in the game's code: a text nothing shows
// is a slip (a use removed, a key mistyped) that would otherwise go on being translated.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "game/TextIds.h"

namespace {

// The source without its comments: a key named in a comment is not a use.
std::string WithoutComments(const std::string& source) {
    std::string out;
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (source.compare(i, 2, "//") == 0) {
            i = source.find('\n', i);
            if (i == std::string::npos) break;
        } else if (source.compare(i, 2, "/*") == 0) {
            i = source.find("*/", i + 2);
            if (i == std::string::npos) break;
            ++i;
            continue;
        }
        out += source[i];
    }
    return out;
}

// The keys of `entries` no source uses. A key Name is used where a source writes
// text::kName; the keys Name[0], Name[1]... of a run, where it writes text::kName (the
// code indexes the run).
std::vector<std::string> UnusedKeys(std::span<const text::Entry> entries, const std::vector<std::string>& sources) {
    std::set<std::string> named;
    for (const std::string& source : sources) {
        const std::string code = WithoutComments(source);
        for (std::size_t at = code.find("text::k"); at != std::string::npos; at = code.find("text::k", at + 1)) {
            std::size_t end = at + 7;
            while (end < code.size() && (std::isalnum(static_cast<unsigned char>(code[end])) || code[end] == '_'))
                ++end;
            named.insert(code.substr(at + 7, end - at - 7));
        }
    }
    std::vector<std::string> unused;
    for (const text::Entry& e : entries) {
        const std::string key = e.key;
        if (!named.count(key.substr(0, key.find('[')))) unused.push_back(key);
    }
    return unused;
}

TEST(TextKeysUsed, FindsTheKeysNoCodeNames) {
    const text::Entry entries[] = {{"PAText", 0, "Shown"},   {"PAText", 1, "Forgotten"}, {"PAText", 2, "Line[0]"},
                                   {"PAText", 3, "Line[1]"}, {"PAText", 4, "Hidden"},    {"PAText", 5, "Short"},
                                   {"PAText", 6, "Gone"}};
    const std::vector<std::string> sources = {
        "log(t.PAText[text::kShown]);\nfor (int i : text::kLine) log(t.PAText[i]);\n",
        "// text::kHidden is named in a comment only\n/* and text::kGone in a block\n */ x = text::kShortcut;",
    };
    EXPECT_EQ(UnusedKeys(entries, sources), (std::vector<std::string>{"Forgotten", "Hidden", "Short", "Gone"}));
}

TEST(TextKeysUsed, EveryKeyOfTheFilesIsNamedInTheGamesCode) {
    std::vector<std::string> sources;
    for (const auto& file : std::filesystem::recursive_directory_iterator(std::string(DREVAN_SOURCE_DIR) + "/src")) {
        const std::string ext = file.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream in(file.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        sources.push_back(text.str());
    }
    ASSERT_GT(sources.size(), 100u);
    for (const std::string& key : UnusedKeys(text::kEntries, sources))
        ADD_FAILURE() << key << " is in the text files but no code names text::k" << key.substr(0, key.find('['));
}

}  // namespace
