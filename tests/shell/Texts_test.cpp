// The text files themselves: both languages fill exactly the entries the game reads, keep
// the mark-up and the spaces the game joins them by, and hold the fixed English texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "game/TextIds.h"
#include "game/TextTables.h"
#include "shell/LManager.h"

namespace {

using Key = std::pair<std::string, int>;

// Every entry the English file names, which both languages must carry.
std::set<Key> FilledKeys() {
    std::set<Key> keys;
    for (const text::Entry& e : text::kEntries) keys.insert({e.array, e.index});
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

TEST(Texts, ArraysAreAsLongAsTheFilesMakeThemInTableOrder) {
    const char* const order[] = {"ButtonText",     "InsanityText", "PAText",         "ILText",  "EvoText",
                                 "SkillsText",     "EatText",      "OtherText",      "DText",   "ZSText",
                                 "StageAppraisal", "BossFraza",    "BossInfo",       "CardLog", "CardGameText",
                                 "TutorialText",   "NotesText",    "TechniquesText", "UiText"};
    ASSERT_EQ(std::size(order), TextTables::kArrays.size());
    std::map<std::string, std::size_t> ends;
    for (const text::Entry& e : text::kEntries)
        ends[e.array] = std::max(ends[e.array], static_cast<std::size_t>(e.index) + 1);
    TextTables tables;
    for (std::size_t a = 0; a < TextTables::kArrays.size(); ++a) {
        const std::string name(TextTables::kArrays[a].name);
        EXPECT_EQ(name, order[a]);
        EXPECT_EQ(TextTables::kArrays[a].size, ends[name]) << name;
        EXPECT_EQ(tables.Array(name).size(), ends[name]) << name;
    }
    EXPECT_EQ(ends.size(), TextTables::kArrays.size()) << "an array of the files is not in the tables";
    EXPECT_TRUE(tables.Array("Nonsense").empty());
}

TEST(Texts, EachLanguageFillsExactlyTheEnglishEntriesUnderTheirKeys) {
    const std::set<Key> expected = FilledKeys();
    for (const char* lang : kLanguages) {
        SCOPED_TRACE(lang);
        const Language l = Load(lang);
        ASSERT_FALSE(LManager::TextFile(lang).empty()) << "no file";
        for (const std::string& e : l.errors) ADD_FAILURE() << e;
        std::vector<std::string> keyErrors;
        LManager::CheckKeys(l.entries, keyErrors);
        for (const std::string& e : keyErrors) ADD_FAILURE() << e;
        std::set<Key> seen;
        for (const LManager::Entry& e : l.entries)
            EXPECT_TRUE(seen.insert({e.array, e.index}).second) << "twice: " << e.array << "[" << e.index << "]";
        EXPECT_EQ(seen, expected);
        for (const auto& [key, text] : l.texts)
            EXPECT_FALSE(text.empty()) << "empty: " << key.first << "[" << key.second << "]";
    }
}

// A file checked against the English keys: the English entries, one changed.
TEST(TextKeys, ReportEachEntryOutOfStepWithTheEnglishFile) {
    const std::vector<LManager::Entry> english = Load("en_US").entries;
    ASSERT_GT(english.size(), 2u);
    const struct {
        const char* change;
        void (*apply)(std::vector<LManager::Entry>&);
        const char* message;
    } cases[] = {
        {"a key renamed", [](std::vector<LManager::Entry>& f) { f[1].key = "Renamed"; }, "has the key \"Renamed\""},
        {"an entry left out", [](std::vector<LManager::Entry>& f) { f.erase(f.begin() + 1); }, "missing"},
        {"an entry more",
         [](std::vector<LManager::Entry>& f) {
             f.push_back({"PAText", 60, "Extra", "x"});
         },
         "PAText[60] \"Extra\" is not in en_US.txt"},
        {"a run's place taken by another", [](std::vector<LManager::Entry>& f) { f[0].key = "WayCaption[1]"; },
         "has the key \"WayCaption[1]\""},
    };
    std::vector<std::string> errors;
    LManager::CheckKeys(english, errors);
    EXPECT_TRUE(errors.empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        std::vector<LManager::Entry> file = english;
        c.apply(file);
        errors.clear();
        LManager::CheckKeys(file, errors);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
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
        {"PAText 42 FloorLabel Floor: ", "spaces instead of tabs"},
        {"PAText\t42", "no text field"},
        {"PAText\t42\tFloor: ", "no key (written before the keys)"},
        {"PAText\t42\t\tFloor: ", "empty key"},
        {"PAtext\t42\tFloorLabel\tFloor: ", "unknown array"},
        {"PAText\t72\tFloorLabel\tFloor: ", "index past the end"},
        {"PAText\t-1\tFloorLabel\tFloor: ", "negative index"},
        {"PAText\t4x\tFloorLabel\tFloor: ", "index not a number"},
        {"PAText\t\tFloorLabel\tFloor: ", "empty index"},
        {"PAText\t99999999999\tFloorLabel\tFloor: ", "huge index"},
        {"PAText\t42\tFloorLabel\tFloor:\\t", "unknown escape"},
        {"PAText\t42\tFloorLabel\tFloor:\\", "escape cut off"},
        {"PAText\t42\tFloorLabel\tFloor:\tmore", "tab in the text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        std::vector<std::string> errors;
        const std::string file = std::string("# comment\nButtonText\t0\tWayCaption[0]\tGo ahead\n") + c.line +
                                 "\nButtonText\t1\tWayCaption[1]\tSanctuary\n";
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
        "\n   \n# PAText: fights\nPAText\t22\tPowerLabel\t\\nPower: \r\nTechniquesText\t47\tNone\t\n"
        "PAText\t0\tKnowledgeReceived\t a\\\\b\\n",
        errors);
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].array, "PAText");
    EXPECT_EQ(entries[0].index, 22);
    EXPECT_EQ(entries[0].key, "PowerLabel");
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
