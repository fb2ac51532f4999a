#include "shell/LManager.h"

#include <gtest/gtest.h>

#include "game/Game.h"
#include "game/TextIds.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

// Every entry of every table, for comparing two fills.
std::vector<std::string> AllEntries(TextTables& texts) {
    std::vector<std::string> all;
    for (const TextTables::ArrayShape& a : TextTables::kArrays)
        for (const std::string& s : texts.Array(a.name)) all.push_back(s);
    return all;
}

// The text a language's file gives an entry.
std::string FileText(const std::string& lang, const std::string& array, int index) {
    std::vector<std::string> errors;
    std::string text;
    for (const LManager::Entry& e : LManager::ParseTexts(LManager::TextFile(lang), errors))
        if (e.array == array && e.index == index) text = e.text;
    return text;
}

// Starts the menu scene with the system language set to `system`.
void StartMenu(Harness& h, const std::string& system) {
    h.GameContext().texts.systemLanguage = [system] { return system; };
    h.LoadGameScene("Menu");
}

TEST(LManagerStart, FirstStartFollowsTheSystemLanguage) {
    const struct {
        std::string system;
        std::string stored;
    } cases[] = {
        {"ru", "ru_RU"}, {"uk", "ru_RU"}, {"be", "ru_RU"}, {"en", "en_US"},
        {"de", "en_US"}, {"kk", "en_US"}, {"", "en_US"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("system language \"" + c.system + "\"");
        Harness h;
        StartMenu(h, c.system);
        EXPECT_EQ(h.Engine().prefs.GetString("Language"), c.stored);
        ASSERT_TRUE(h.GameContext().texts.instance);
        EXPECT_EQ(LManager::Registered(h.GameContext())->CLanguage, c.stored);
        EXPECT_EQ(h.GameContext().texts.ButtonText[0], FileText(c.stored, "ButtonText", 0));
        EXPECT_FALSE(h.GameContext().texts.ButtonText[0].empty());
    }
}

TEST(LManagerStart, StoredChoiceWinsOverTheSystemLanguage) {
    Harness h;
    h.Engine().prefs.SetString("Language", "en_US");
    StartMenu(h, "ru");
    EXPECT_EQ(h.Engine().prefs.GetString("Language"), "en_US");
    EXPECT_EQ(h.GameContext().texts.PAText[text::kFloorLabel], "Floor: ");
}

TEST(LManagerStart, UnknownStoredValueIsChosenAgain) {
    Harness h;
    h.Engine().prefs.SetString("Language", "de_DE");
    StartMenu(h, "uk");
    EXPECT_EQ(h.Engine().prefs.GetString("Language"), "ru_RU");
    EXPECT_FALSE(h.GameContext().texts.PAText[text::kFloorLabel].empty());
    EXPECT_TRUE(h.Engine().log.Contains("de_DE"));
}

TEST(LManagerStart, MenuFillsTheTablesBeforeAnyOtherComponent) {
    Harness h;
    StartMenu(h, "en");
    ASSERT_FALSE(h.Scene().Components().empty());
    EXPECT_NE(dynamic_cast<LManager*>(h.Scene().Components().front().get()), nullptr);
    EXPECT_EQ(h.GameContext().texts.DText[text::kPlayCaption], "Play");
}

TEST(LManagerStart, LaterStartRefillsAndLeavesTheFirstRegistered) {
    Harness h;
    StartMenu(h, "en");
    LManager* first = LManager::Registered(h.GameContext());
    ASSERT_NE(first, nullptr);

    // Another menu start after the stored choice changed behind the tables' back.
    h.Engine().prefs.SetString("Language", "ru_RU");
    h.LoadGameScene("Menu");

    EXPECT_EQ(LManager::Registered(h.GameContext()), first);
    EXPECT_EQ(first->CLanguage, "en_US");
    auto* later = dynamic_cast<LManager*>(h.Scene().Components().front().get());
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->CLanguage, "ru_RU");
    EXPECT_EQ(h.GameContext().texts.DText[text::kPlayCaption], FileText("ru_RU", "DText", text::kPlayCaption));
}

TEST(LManagerStart, IndependentGamesKeepTheirOwnTables) {
    Harness english, russian;
    StartMenu(english, "en");
    StartMenu(russian, "ru");
    EXPECT_EQ(english.GameContext().texts.DText[text::kExitCaption], "Exit");
    EXPECT_EQ(russian.GameContext().texts.DText[text::kExitCaption], FileText("ru_RU", "DText", text::kExitCaption));
    EXPECT_NE(russian.GameContext().texts.DText[text::kExitCaption], "Exit");
}

TEST(LManagerChangeLang, OnlyOneSelectsRussian) {
    const struct {
        int lang;
        std::string stored;
    } cases[] = {{0, "en_US"}, {1, "ru_RU"}, {2, "en_US"}, {-1, "en_US"}, {100, "en_US"}};
    for (const auto& c : cases) {
        SCOPED_TRACE("ChangeLang(" + std::to_string(c.lang) + ")");
        Harness h;
        StartMenu(h, c.stored == "ru_RU" ? "en" : "ru");  // start in the other language
        LManager& lm = *LManager::Registered(h.GameContext());
        lm.ChangeLang(c.lang);
        EXPECT_EQ(h.Engine().prefs.GetString("Language"), c.stored);
        EXPECT_EQ(lm.CLanguage, c.stored);
        EXPECT_EQ(h.GameContext().texts.ButtonText[6], FileText(c.stored, "ButtonText", 6));
        EXPECT_FALSE(h.GameContext().texts.ButtonText[6].empty());
    }
}

TEST(LManagerChangeLang, SwitchThereAndBackRestoresEveryEntry) {
    for (const char* system : {"en", "ru"}) {
        SCOPED_TRACE(std::string("starting from system language ") + system);
        Harness h;
        StartMenu(h, system);
        TextTables& texts = h.GameContext().texts;
        LManager& lm = *LManager::Registered(h.GameContext());
        const bool russian = lm.CLanguage == "ru_RU";
        const std::vector<std::string> before = AllEntries(texts);

        lm.ChangeLang(russian ? 0 : 1);
        const std::vector<std::string> other = AllEntries(texts);
        lm.ChangeLang(russian ? 1 : 0);

        EXPECT_NE(other, before);
        EXPECT_EQ(AllEntries(texts), before);
    }
}

TEST(LManagerChangeLang, TheRegisteredComponentFollowsTheMenusChoice) {
    Harness h;
    StartMenu(h, "en");
    auto* menuTexts = dynamic_cast<LManager*>(h.Scene().Components()[0].get());
    ASSERT_NE(menuTexts, nullptr);
    menuTexts->ChangeLang(1);
    EXPECT_EQ(LManager::Registered(h.GameContext())->CLanguage, "ru_RU");
}

TEST(LManagerLLText, OtherCodeWritesNothing) {
    Harness h;
    StartMenu(h, "en");
    TextTables& texts = h.GameContext().texts;
    const std::vector<std::string> before = AllEntries(texts);
    LManager& lm = *LManager::Registered(h.GameContext());
    lm.CLanguage = "fr_FR";
    lm.LLText();
    EXPECT_EQ(AllEntries(texts), before);
}

TEST(LManagerLLText, TablesStayEmptyUntilTheMenuStarts) {
    Harness h;
    std::vector<std::string> all = AllEntries(h.GameContext().texts);
    EXPECT_EQ(std::count(all.begin(), all.end(), std::string()), static_cast<long>(all.size()));
    EXPECT_FALSE(h.GameContext().texts.instance);
}

// A language's file handed in at run time, as the browser's page does, put back afterwards.
class HandedIn {
public:
    HandedIn(const std::string& lang, std::string file) : lang_(lang), original_(LManager::TextFile(lang)) {
        LManager::Provide(lang, std::move(file));
    }
    ~HandedIn() { LManager::Provide(lang_, original_); }

private:
    std::string lang_;
    std::string original_;
};

TEST(LManagerProvide, AHandedInFileIsReadInPlaceOfTheEmbeddedOne) {
    const std::string original = FileText("ru_RU", "ButtonText", 0);
    {
        HandedIn file("ru_RU", "ButtonText\t0\tWayCaption[0]\tПервый\n");
        EXPECT_EQ(LManager::Text("ru_RU", "ButtonText", 0), "Первый");
        // Handed in again, it is read again, not taken from the first reading.
        LManager::Provide("ru_RU", "ButtonText\t0\tWayCaption[0]\tВторой\n");
        EXPECT_EQ(LManager::Text("ru_RU", "ButtonText", 0), "Второй");
        Harness h;
        StartMenu(h, "ru");
        EXPECT_EQ(h.GameContext().texts.ButtonText[0], "Второй");
        EXPECT_EQ(LManager::Text("en_US", "ButtonText", 0), FileText("en_US", "ButtonText", 0));
    }
    EXPECT_EQ(LManager::Text("ru_RU", "ButtonText", 0), original);
}

TEST(LManagerProvide, AMissingLanguageIsShownInTheOtherNeverBlank) {
    HandedIn missing("ru_RU", "");
    Harness h;
    StartMenu(h, "ru");
    EXPECT_EQ(LManager::Registered(h.GameContext())->CLanguage, "ru_RU");
    EXPECT_EQ(h.GameContext().texts.ButtonText[0], FileText("en_US", "ButtonText", 0));
    EXPECT_FALSE(h.GameContext().texts.ButtonText[0].empty());
}

}  // namespace
