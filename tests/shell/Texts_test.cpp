// The text files themselves: both languages fill exactly the entries the game reads, keep
// the mark-up and the spaces the game joins them by, and hold the fixed English texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "game/TextTables.h"
#include "shell/LManager.h"

namespace {

using Key = std::pair<std::string, int>;

struct Filled {
    std::string array;
    std::size_t size;
    std::vector<std::pair<int, int>> ranges;  // inclusive
};

// Sizes and filled indices of the arrays.
const Filled kTable[] = {
    {"ButtonText", 7, {{0, 6}}},
    {"InsanityText", 4, {{0, 3}}},
    {"PAText", 90, {{0, 56}, {70, 71}}},
    {"ILText", 70, {{0, 69}}},
    {"EvoText", 70, {{0, 46}}},
    {"SkillsText", 67, {{0, 66}}},
    {"EatText", 40, {{0, 22}}},
    {"OtherText", 40, {{0, 21}}},
    {"DText", 50, {{0, 44}}},
    {"ZSText", 25, {{0, 24}}},
    {"StageAppraisal", 11, {{0, 10}}},
    {"BossFraza", 10, {{0, 6}}},
    {"BossInfo", 20, {{0, 9}}},
    {"CardLog", 130, {{0, 35}}},
    {"CardGameText", 130, {{0, 43}}},
    {"TutorialText", 40, {{0, 34}}},
    {"NotesText", 40, {{0, 9}}},
    {"TechniquesText", 70, {{0, 39}, {41, 51}, {60, 62}}},
    {"UiText",
     180,
     {{0, 6}, {10, 14}, {30, 35}, {45, 45}, {55, 72}, {76, 77}, {80, 80}, {83, 83}, {85, 90}, {92, 98}, {150, 163}}},
};

std::set<Key> FilledKeys() {
    std::set<Key> keys;
    for (const Filled& f : kTable)
        for (auto [from, to] : f.ranges)
            for (int i = from; i <= to; ++i) keys.insert({f.array, i});
    return keys;
}

struct Language {
    std::vector<LManager::Entry> entries;
    std::vector<std::string> errors;
    std::map<Key, std::string> texts;
};

Language Load(const std::string& lang) {
    Language l;
    l.entries = LManager::ParseTexts(LManager::TextFile(lang), l.errors);
    for (const LManager::Entry& e : l.entries) l.texts[{e.array, e.index}] = e.text;
    return l;
}

std::vector<std::string> ColourTags(const std::string& text) {
    static const std::regex tag("<color=[^>]*>|</color>");
    std::vector<std::string> tags;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), tag); it != std::sregex_iterator(); ++it)
        tags.push_back(it->str());
    return tags;
}

std::string Leading(const std::string& s) { return s.substr(0, s.find_first_not_of(" \n")); }
std::string Trailing(const std::string& s) {
    const std::size_t last = s.find_last_not_of(" \n");
    return last == std::string::npos ? s : s.substr(last + 1);
}

const char* const kLanguages[] = {"en_US", "ru_RU"};

TEST(Texts, ArraysHaveTheirSizesInTableOrder) {
    ASSERT_EQ(std::size(kTable), TextTables::kArrays.size());
    TextTables tables;
    for (std::size_t a = 0; a < TextTables::kArrays.size(); ++a) {
        EXPECT_EQ(TextTables::kArrays[a].name, kTable[a].array);
        EXPECT_EQ(TextTables::kArrays[a].size, kTable[a].size) << kTable[a].array;
        EXPECT_EQ(tables.Array(kTable[a].array).size(), kTable[a].size) << kTable[a].array;
    }
    EXPECT_TRUE(tables.Array("Nonsense").empty());
}

TEST(Texts, EachLanguageFillsExactlyTheTableEntries) {
    const std::set<Key> expected = FilledKeys();
    // The texts of play are 576; the interface's own come on top.
    ASSERT_EQ(std::count_if(expected.begin(), expected.end(), [](const Key& k) { return k.first != "UiText"; }), 576);
    for (const char* lang : kLanguages) {
        SCOPED_TRACE(lang);
        const Language l = Load(lang);
        ASSERT_FALSE(LManager::TextFile(lang).empty()) << "no file";
        for (const std::string& e : l.errors) ADD_FAILURE() << e;
        std::set<Key> seen;
        for (const LManager::Entry& e : l.entries) {
            EXPECT_TRUE(seen.insert({e.array, e.index}).second) << "twice: " << e.array << "[" << e.index << "]";
            EXPECT_TRUE(expected.count({e.array, e.index}))
                << "not read by the game: " << e.array << "[" << e.index << "]";
        }
        for (const Key& k : expected) EXPECT_TRUE(seen.count(k)) << "missing: " << k.first << "[" << k.second << "]";
        for (int i = 57; i <= 69; ++i) EXPECT_FALSE(l.texts.count({"PAText", i})) << "PAText[" << i << "]";
        ASSERT_TRUE(l.texts.count({"TechniquesText", 47}));
        EXPECT_EQ(l.texts.at({"TechniquesText", 47}), "");
        for (const auto& [key, text] : l.texts) {
            if (key == Key{"TechniquesText", 47}) continue;
            EXPECT_FALSE(text.empty()) << "empty: " << key.first << "[" << key.second << "]";
        }
    }
}

TEST(Texts, BothLanguagesCarryTheSameTagsAndEdgeSpaces) {
    const Language en = Load("en_US");
    const Language ru = Load("ru_RU");
    // Where Russian joins its fragments otherwise: the tablet's announcement and the grudge's
    // line ("...силу до 125% от общей.") bring their own spaces, and a monster's title joins
    // its name with a hyphen ("Гоблин-король").
    const std::set<Key> ownSpaces = {{"TechniquesText", 60}, {"TechniquesText", 61}, {"SkillsText", 13}, {"PAText", 36},
                                     {"PAText", 37},         {"PAText", 38},         {"PAText", 39}};
    for (const auto& [key, english] : en.texts) {
        const std::string name = key.first + "[" + std::to_string(key.second) + "]";
        auto it = ru.texts.find(key);
        if (it == ru.texts.end()) continue;  // reported by the fill test
        const std::string& russian = it->second;
        EXPECT_EQ(ColourTags(russian), ColourTags(english)) << name << ": " << russian;
        if (ownSpaces.count(key)) continue;
        EXPECT_EQ(Leading(russian), Leading(english)) << name << ": \"" << russian << "\"";
        EXPECT_EQ(Trailing(russian), Trailing(english)) << name << ": \"" << russian << "\"";
    }
}

TEST(Texts, FixedRussianEntries) {
    const Language en = Load("en_US");
    const Language ru = Load("ru_RU");
    // The last guardian's name is the same in both languages.
    EXPECT_EQ(en.texts.at({"BossInfo", 8}), "█ð═╧è█╬╧██╠╧");
    auto name = ru.texts.find({"BossInfo", 8});
    ASSERT_NE(name, ru.texts.end());
    EXPECT_EQ(name->second, "█ð═╧è█╬╧██╠╧");
    for (const Key& k :
         {Key{"BossInfo", 9}, Key{"CardLog", 32}, Key{"CardLog", 33}, Key{"CardLog", 34}, Key{"CardLog", 35}})
        EXPECT_NE(ru.texts.count(k) ? ru.texts.at(k).find("█ð═╧è█╬╧██╠╧") : std::string::npos, std::string::npos)
            << k.first << "[" << k.second << "]";
    EXPECT_EQ(ru.texts.count({"ILText", 69}) ? ru.texts.at({"ILText", 69}) : "", "Камень");
    EXPECT_EQ(ru.texts.count({"OtherText", 15}) ? ru.texts.at({"OtherText", 15}) : "", "Записка Древана");
}

// The guide tells the player which button to press or which way to take by its caption;
// a caption renamed in one place only would send the player looking for a button that
// is not there.
TEST(Texts, TutorialNamesButtonsByTheirCaptions) {
    const struct {
        int page;
        Key caption;
    } cases[] = {
        {2, {"ButtonText", 1}},     {2, {"ButtonText", 2}},    {2, {"ButtonText", 3}}, {2, {"ButtonText", 4}},
        {2, {"ButtonText", 5}},     {2, {"ButtonText", 6}},    {3, {"DText", 36}},     {5, {"DText", 8}},
        {8, {"DText", 35}},         {26, {"DText", 5}},        {29, {"DText", 35}},    {32, {"CardGameText", 0}},
        {33, {"CardGameText", 30}}, {34, {"CardGameText", 1}},
    };
    for (const char* lang : kLanguages) {
        SCOPED_TRACE(lang);
        const Language l = Load(lang);
        for (const auto& c : cases) {
            auto page = l.texts.find({"TutorialText", c.page});
            auto caption = l.texts.find(c.caption);
            ASSERT_NE(page, l.texts.end()) << c.page;
            ASSERT_NE(caption, l.texts.end()) << c.caption.first << "[" << c.caption.second << "]";
            EXPECT_NE(page->second.find(caption->second), std::string::npos)
                << "TutorialText[" << c.page << "] does not name \"" << caption->second << "\"";
        }
    }
}

// The English texts are data/text/en_US.txt itself. What a test must hold on to are the
// parts of them that look like slips and are the game's own words: a tidy-up would "fix"
// them. Each entry is a fragment its text must contain.
struct Oddity {
    Key key;
    const char* fragment;
};
const Oddity kOddities[] = {
    {{"ILText", 0}, "How to make a choise?"},
    {{"PAText", 8}, "Orrdinary chest"},
    {{"PAText", 13}, "<color=Black>"},
    {{"PAText", 32}, "<color=9537FF>"},  // no "#": shown as it stands
    {{"PAText", 34}, "Appraisal:</color>Curse -"},
    {{"PAText", 56}, "Cowardice:</color>:"},  // the colon twice
    {{"PAText", 55}, "<color=#BDFF00>Vanity</color>:"},
    {{"ILText", 12}, "Can teach you \xD0\xA1owardice."},  // a Cyrillic С
    {{"ILText", 32}, "Don\xE2\x80\x99t eat it."},         // a typographic apostrophe
    {{"ILText", 33}, "Knowlesge"},
    {{"ILText", 39}, "25% chance to lost 1-2 lives."},
    {{"ILText", 42}, "Restores from 1 to 2 your lives."},  // the Froggy gives one
    {{"EvoText", 2}, "Fragile Skeleton:Your"},
    {{"EvoText", 10}, "Skeleton-Survivalist:"},
    {{"EvoText", 25}, "Skeleton - Survivalist"},
    {{"CardLog", 10}, "You Won. </color>"},
    {{"TechniquesText", 31}, "+5 chance per level"},  // no per cent sign
};

TEST(Texts, EnglishKeepsTheWordsThatLookLikeSlips) {
    const Language en = Load("en_US");
    for (const Oddity& o : kOddities) {
        auto it = en.texts.find(o.key);
        ASSERT_NE(it, en.texts.end()) << o.key.first << "[" << o.key.second << "]";
        EXPECT_NE(it->second.find(o.fragment), std::string::npos)
            << o.key.first << "[" << o.key.second << "] = \"" << it->second << "\"";
    }
}

// The texts the game joins to numbers and names carry the spaces and line breaks that
// separate them (both languages carry the same ones, see above).
TEST(Texts, JoinedFragmentsKeepTheirEdges) {
    const Language en = Load("en_US");
    const std::pair<Key, const char*> cases[] = {
        {{"PAText", 0}, " Knowledge</color> received."},
        {{"PAText", 15}, "<color=#5D8CFF>Appraisal:</color> You met a "},
        {{"PAText", 22}, "\nPower: "},
        {{"PAText", 36}, " King"},
        {{"PAText", 42}, "Floor: "},
        {{"CardGameText", 37}, "<color=#597200>You feel unwell. You are losing "},
        {{"CardGameText", 38}, " lives.</color>"},
    };
    for (const auto& [key, text] : cases) EXPECT_EQ(en.texts.at(key), text) << key.first << "[" << key.second << "]";
}

TEST(TextParser, SkipsAndReportsLinesItCannotRead) {
    const struct {
        const char* line;
        const char* reason;
    } cases[] = {
        {"PAText 42 Floor: ", "spaces instead of tabs"},
        {"PAText\t42", "no text field"},
        {"PAtext\t42\tFloor: ", "unknown array"},
        {"PAText\t90\tFloor: ", "index past the end"},
        {"PAText\t-1\tFloor: ", "negative index"},
        {"PAText\t4x\tFloor: ", "index not a number"},
        {"PAText\t\tFloor: ", "empty index"},
        {"PAText\t99999999999\tFloor: ", "huge index"},
        {"PAText\t42\tFloor:\\t", "unknown escape"},
        {"PAText\t42\tFloor:\\", "escape cut off"},
        {"PAText\t42\tFloor:\tmore", "tab in the text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        std::vector<std::string> errors;
        const std::string file =
            std::string("# comment\nButtonText\t0\tGo ahead\n") + c.line + "\nButtonText\t1\tSanctuary\n";
        const std::vector<LManager::Entry> entries = LManager::ParseTexts(file, errors);
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[1].text, "Sanctuary");
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].rfind("line 3: ", 0), 0u) << errors[0];
    }
}

TEST(TextParser, ReadsEscapesSpacesAndLineEnds) {
    std::vector<std::string> errors;
    const std::vector<LManager::Entry> entries = LManager::ParseTexts(
        "\n   \n# PAText: fights\nPAText\t22\t\\nPower: \r\nTechniquesText\t47\t\nPAText\t0\t a\\\\b\\n", errors);
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].array, "PAText");
    EXPECT_EQ(entries[0].index, 22);
    EXPECT_EQ(entries[0].text, "\nPower: ");
    EXPECT_EQ(entries[1].text, "");
    EXPECT_EQ(entries[2].text, " a\\b\n");
}

TEST(PrintTexts, PrintsEveryEntryInTableOrder) {
    for (const char* lang : kLanguages) {
        SCOPED_TRACE(lang);
        std::ostringstream out, err;
        EXPECT_EQ(LManager::PrintTexts(lang, out, err), 0);
        EXPECT_EQ(err.str(), "");
        std::istringstream lines(out.str());
        std::string line;
        std::vector<Key> keys;
        while (std::getline(lines, line)) {
            const std::size_t t1 = line.find('\t'), t2 = line.find('\t', t1 + 1);
            ASSERT_NE(t2, std::string::npos) << line;
            keys.push_back({line.substr(0, t1), std::stoi(line.substr(t1 + 1, t2 - t1 - 1))});
        }
        EXPECT_EQ(keys.size(), FilledKeys().size());
        // Table order of the arrays, then index order.
        auto order = [](const Key& k) {
            std::size_t a = 0;
            while (a < TextTables::kArrays.size() && TextTables::kArrays[a].name != k.first) ++a;
            return std::pair<std::size_t, int>(a, k.second);
        };
        for (std::size_t i = 1; i < keys.size(); ++i) EXPECT_LT(order(keys[i - 1]), order(keys[i])) << i;
        EXPECT_NE(out.str().find("\nTechniquesText\t47\t\n"), std::string::npos);
    }
    std::ostringstream out, err;
    LManager::PrintTexts("en_US", out, err);
    EXPECT_EQ(out.str().rfind("ButtonText\t0\tGo ahead\n", 0), 0u);
    EXPECT_NE(out.str().find("\nPAText\t22\t\\nPower: \n"), std::string::npos);
}

TEST(PrintTexts, UnknownLanguageIsOneLineAndExitTwo) {
    for (const char* lang : {"de_DE", "", "en", "../en_US"}) {
        std::ostringstream out, err;
        EXPECT_EQ(LManager::PrintTexts(lang, out, err), 2) << lang;
        EXPECT_EQ(out.str(), "");
        const std::string message = err.str();
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    }
}

}  // namespace
