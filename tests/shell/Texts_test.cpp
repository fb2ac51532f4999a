// The text files themselves: both languages fill exactly the entries the game reads, keep
// the mark-up and the spaces the game joins them by, and hold the fixed English texts.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "shell/LManager.h"

namespace {

using Key = std::pair<std::string, int>;

struct Filled {
    std::string array;
    std::size_t size;
    std::vector<std::pair<int, int>> ranges;  // inclusive
};

// Sizes and filled indices of the eighteen arrays.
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
    ASSERT_EQ(std::size(kTable), LManager::kArrays.size());
    TextTables tables;
    for (std::size_t a = 0; a < LManager::kArrays.size(); ++a) {
        EXPECT_EQ(LManager::kArrays[a].name, kTable[a].array);
        EXPECT_EQ(LManager::kArrays[a].size, kTable[a].size) << kTable[a].array;
        EXPECT_EQ(tables.Array(kTable[a].array).size(), kTable[a].size) << kTable[a].array;
    }
    EXPECT_TRUE(tables.Array("Nonsense").empty());
}

TEST(Texts, EachLanguageFillsExactlyTheTableEntries) {
    const std::set<Key> expected = FilledKeys();
    ASSERT_EQ(expected.size(), 576u);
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
    // The tablet's announcement: the Russian fragments bring their own spaces.
    const std::set<Key> ownSpaces = {{"TechniquesText", 60}, {"TechniquesText", 61}};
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

// English texts that the game's rules fix word for word, typos included.
struct Quoted {
    const char* array;
    int index;
    const char* text;
};
const Quoted kQuoted[] = {
    {"ButtonText", 0, "Go ahead"},
    {"ButtonText", 5, "Secret room"},
    {"InsanityText", 3, "<color=#FFB556>Insanity:</color> So... Are you a wolf or a rabbit? Oh no! Wait! Stop!"},
    {"PAText", 0, " Knowledge</color> received."},
    {"PAText", 4, "Nothing seems to be here."},
    {"PAText", 8, "Orrdinary chest has been chosen."},
    {"PAText", 9, "<color=#597200>Awful chest has been chosen.</color>"},
    {"PAText", 13, "<color=Black>You have been beaten.</color>"},
    {"PAText", 14, "<color=#FFE13E>You survived this fight.</color>"},
    {"PAText", 15, "<color=#5D8CFF>Appraisal:</color> You met a "},
    {"PAText", 16, "(<color=red>You</color>) "},
    {"PAText", 19, "Weak "},
    {"PAText", 22, "\nPower: "},
    {"PAText", 24, "<color=black>You are too terrifying. The enemy flees in desperation.</color>"},
    {"PAText", 29, "<color=#009110>Sanctuary:</color> You have been blessed."},
    {"PAText", 32, "<color=9537FF>Sanctuary:</color> You have been cursed."},
    {"PAText", 34, "<color=#5D8CFF>Appraisal:</color>Curse -"},
    {"PAText", 35, "% of total Power"},
    {"PAText", 36, " King"},
    {"PAText", 39, " Leader"},
    {"PAText", 42, "Floor: "},
    {"PAText", 44, "<color=black>The difficulty is increasing.</color>"},
    {"PAText", 49, "<color=#D4D4D4>Drevan:</color> Knowledge is power."},
    {"PAText", 54, "<color=red>Obsession:</color> I am most definitely always right."},
    {"PAText", 55, "<color=#BDFF00>Vanity</color>: Oh my god. I'm so cool."},
    {"PAText", 56, "<color=#B08F00>Cowardice:</color>: It's so scary here..."},
    {"ILText", 0, "How to make a choise?"},
    {"ILText", 5, "It was yours yesterday. It became mine today"},
    {"ILText", 10, "Can teach you how to hold a Grudge."},
    {"ILText", 12, "Can teach you Сowardice."},
    {"ILText", 15, "Certain deeds should definitely be done."},
    {"ILText", 20, "Interesting book."},
    {"ILText", 25, "Evil mushroom"},
    {"ILText", 30, "Restore from 0 to 3 your lives."},
    {"ILText", 32, "Evil thing. It can kill you. Don’t eat it."},
    {"ILText", 33, "Gives Power, Wickedness, Genes and Knowlesge points. Takes away 0-6 your lives."},
    {"ILText", 35, "Protein source."},
    {"ILText", 39, "Gives you Gene points. 25% chance to lost 1-2 lives."},
    {"ILText", 40, "Froggy"},
    {"ILText", 42, "Give you Gene points. Restores from 1 to 2 your lives."},
    {"ILText", 45, "The kind of garbage people use."},
    {"ILText", 50, "Iron leggings"},
    {"ILText", 55, "Hat"},
    {"ILText", 60, "Provide incredible self-confidence."},
    {"ILText", 65, "Someone left notes about their experiences, suffering and endless wanderings in the dungeon."},
    {"ILText", 69, "Stone"},
    {"EvoText", 0, "<color=#2869FF>Appraisal:</color>\n"},
    {"EvoText", 2, "Fragile Skeleton:Your Power increased by 100%."},
    {"EvoText", 5, "Tough Skeleton: You have a 15% chance to survive when you lose a fight."},
    {"EvoText", 10, "Skeleton-Survivalist: You have a 30% chance to survive when you lose a fight."},
    {"EvoText", 14, "Skeleton-Gourmet: Food power-ups doubled."},
    {"EvoText", 15, "Equipped Skeleton: Equipment stats doubled."},
    {"EvoText", 20, "Tough Skeleton"},
    {"EvoText", 25, "Skeleton - Survivalist"},
    {"EvoText", 30, "Equipped Skeleton"},
    {"EvoText", 35, "Skeleton of Death"},
    {"EvoText", 40, "Fallen Skeleton: Curse of the Scary Skull now restores life."},
    {"EvoText", 45, "Omnivorous Skeleton: Now you can eat anything."},
    {"EvoText", 46, "Genius Skeleton: You can even wear any useless garbage."},
    {"SkillsText", 3, "<color=#00FFA0>Intuition:</color> nothing interesting in the chest"},
    {"SkillsText", 5, "<color=#B08F00>Cowardice:</color>This enemy is not worthy of my attention."},
    {"SkillsText", 8, "<color=#B08F00>Cowardice:</color>I'm not your match, I guess."},
    {"SkillsText", 13, "Current Grudge= +"},
    {"SkillsText", 18, "More information per grade"},
    {"SkillsText", 21, "+20% сhance per grade."},
    {"SkillsText", 23, "You know how to use equipment."},
    {"SkillsText", 28, "Act without moral principles towards others."},
    {"SkillsText", 33, "+20% chance per grade."},
    {"SkillsText", 38, "Can take a random path with multiplied power."},
    {"SkillsText", 43,
     "The desire to look good in the eyes of others, the need to confirm one's superiority, sometimes accompanied by a "
     "desire to hear flattery from other people."},
    {"SkillsText", 46, "Eat food to get Genes and evolve.\n"},
    {"SkillsText", 48, "Use Wickedness wise.\n"},
    {"SkillsText", 53, "Awful chest may contain scarry skull."},
    {"SkillsText", 58, "Your own power = "},
    {"SkillsText", 61, "Curses: -"},
    {"SkillsText", 63, "Current Knowledge multiplier: "},
    {"EatText", 10, "<color=#88FF9C>Food</color> has been eaten."},
    {"EatText", 13, "<color=black>You have been poisoned.</color> You lost 1 life."},
    {"EatText", 15, "<color=black>You have been poisoned. You lost "},
    {"EatText", 16, " lives.</color>"},
    {"EatText", 17, " lives</color> have been restored."},
    {"EatText", 20, "<color=black>Evil curse:</color> 1 life has been restored."},
    {"OtherText", 2, "Book"},
    {"OtherText", 6, "<color=#FFBA00>Evil shop:</color> You receiced "},
    {"OtherText", 7, " Wickedness."},
    {"OtherText", 12, "Knowledge: "},
    {"OtherText", 15, "Drevan's note"},
    {"OtherText", 17, "Devil"},
    {"DText", 0, "Play"},
    {"DText", 5, "Evil Shop"},
    {"DText", 10, "Appraisal"},
    {"DText", 15, "Grudge"},
    {"DText", 20, "Weak and Fragile Skeleton"},
    {"DText", 34, "Reinforced Skeleton"},
    {"DText", 38, "Name:"},
    {"DText", 43, "Abilities"},
    {"ZSText", 4, "Speed"},
    {"ZSText", 9, "<color=#88FF9C>Food</color> received."},
    {"ZSText", 14, "<color=#FFBA00>Evil shop:</color> Game speed increased for 5 minutes."},
    {"ZSText", 19, "<color=#AA04FF>Sleep:</color> You restored <color=#60FF76>1 life</color>. "},
    {"ZSText", 23, "<color=#FFBA00>Evil shop:</color> <color=#FFBA00>Wickedness points</color> are not enough."},
    {"ZSText", 24, "You woke up."},
    {"StageAppraisal", 4, "<color=#00A9FF>Water floor</color>: There are fountains everywhere."},
    {"StageAppraisal", 7, "<color=white>Empty floor</color>: there are no items on this floor."},
    {"StageAppraisal", 9, "<color=#D000FF>Knowledge floor</color>: you gain additional Knowledge points."},
    {"BossFraza", 3, "<color=red>Shizaard</color>: Get out, you despicable servant! "},
    {"BossInfo", 1, "<color=#5D8CFF>Appraisal:</color> You have met Level 1 Warden - <color=red>Shizaard</color>."},
    {"BossInfo", 3, "<color=#5D8CFF>Appraisal:</color> You have met Level 2 Guardian - <color=red>Bazhulin</color>."},
    {"BossInfo", 6, "Annony"},
    {"BossInfo", 8, "█ð═╧è█╬╧██╠╧"},
    {"BossInfo", 9,
     "<color=#5D8CFF>Appraisal:</color> You have met Level 5 Guardian - <color=red>█ð═╧è█╬╧██╠╧</color>."},
    {"CardLog", 1, "You have lost your slave."},
    {"CardLog", 6, "Death killed the enemy's slave."},
    {"CardLog", 9, "\n<color=red>You Lost.</color>"},
    {"CardLog", 10, "\n<color=green>You Won. </color>"},
    {"CardLog", 11, "You exchanged coins."},
    {"CardLog", 16, "Goblin steals treasure."},
    {"CardLog", 21, "The girl is tearing up your doll."},
    {"CardLog", 26, "The doll is scared and runs away."},
    {"CardLog", 31, "You've become psychotic."},
    {"CardLog", 35, "Your brilliant idea was a success. █ð═╧è█╬╧██╠╧ passes by without noticing you."},
    {"CardGameText", 0, "Confirm"},
    {"CardGameText", 12, "Coin"},
    {"CardGameText", 23, "Thread, needle"},
    {"CardGameText", 37, "<color=#597200>You feel unwell. You are losing "},
    {"CardGameText", 38, " lives.</color>"},
    {"TechniquesText", 0, "Sword Mastery"},
    {"TechniquesText", 5, "The ability to gain power while moving through a dungeon."},
    {"TechniquesText", 10, "Grants a chance to deal ten times damage when attacking an enemy."},
    {"TechniquesText", 15, "+5% chance to survive per level."},
    {"TechniquesText", 20, "Devil's Grin"},
    {"TechniquesText", 25, "The ability to always be aware of your actions."},
    {"TechniquesText", 30,
     "You get a chance to avoid a bad chest and a bad door, and a chance to avoid damage from a scary skull when you "
     "discard it"},
    {"TechniquesText", 31, "+5 chance per level"},
    {"TechniquesText", 35, "+5% chance per level"},
    {"TechniquesText", 39, "+1% chance per level"},
    {"TechniquesText", 41, "Eyes of the Abyss detect enemy weaknesses."},
    {"TechniquesText", 46, "You were careful and avoided the curse."},
    {"TechniquesText", 60, "Ability learned"},
    {"TechniquesText", 61, "part"},
};

TEST(Texts, EnglishHoldsTheFixedTextsExactly) {
    const Language en = Load("en_US");
    for (const Quoted& q : kQuoted) {
        auto it = en.texts.find({q.array, q.index});
        ASSERT_NE(it, en.texts.end()) << q.array << "[" << q.index << "]";
        EXPECT_EQ(it->second, q.text) << q.array << "[" << q.index << "]";
    }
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
        EXPECT_EQ(keys.size(), 576u);
        // Table order of the arrays, then index order.
        auto order = [](const Key& k) {
            std::size_t a = 0;
            while (a < LManager::kArrays.size() && LManager::kArrays[a].name != k.first) ++a;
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
