#pragma once
// The text component: picks the language and fills the text tables (game/TextTables.h) in
// it each time the menu starts; reads and prints the text files.
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"

struct Game;

class LManager : public platform::Component {
public:
    explicit LManager(Game& game);

    // The start-up: picks the language on the first start, then fills the tables.
    void Awake() override;

    // 1 selects Russian, any other value English; the choice is stored and the tables refilled.
    void ChangeLang(int Lang);
    // Fills the tables in the language named by CLanguage; any other value writes nothing.
    void LLText();

    std::string CLanguage;

    // The language the start-up plays in: the stored one when it names a language, else
    // Russian for a Russian, Ukrainian or Belarusian system ("ru", "uk", "be"), else English.
    static std::string LanguageFor(const std::string& stored, const std::string& system);

    // The first text component, registered with the application context; null before.
    static LManager* Registered(Game& game);

    // One entry of a text file.
    struct Entry {
        std::string array;
        int index = 0;
        std::string key;
        std::string text;
    };
    // Reads a text file ("Array<TAB>index<TAB>Key<TAB>text" lines, # comments, blank lines).
    // A line that cannot be read, has no key, names no array or an index outside it is
    // skipped and described in `errors` with its line number.
    static std::vector<Entry> ParseTexts(std::string_view file, std::vector<std::string>& errors);
    // Describes in `errors` each entry whose key is not the one the English file gives its
    // place (text::kEntries), and each place of the English file the entries leave out.
    static void CheckKeys(const std::vector<Entry>& entries, std::vector<std::string>& errors);
    // The text file of a language code ("en_US", "ru_RU"): the one handed in by Provide, else
    // the embedded one; empty when there is neither.
    static std::string_view TextFile(const std::string& lang);
    // Hands in a language's file where the build embeds none (the browser fetches only the
    // player's language). It is kept for the rest of the process.
    static void Provide(const std::string& lang, std::string file);
    // One entry of a language's file whatever the current language; empty when it has none.
    static std::string Text(const std::string& lang, std::string_view array, int index);
    // Prints every entry of a language as "Array<TAB>index<TAB>text" with line breaks
    // written as \n, in table and index order. 0 on success, 1 when the language's file is
    // missing or has unreadable lines, 2 for an unknown language.
    static int PrintTexts(const std::string& lang, std::ostream& out, std::ostream& err);

private:
    struct Parsed {
        std::vector<Entry> entries;
        std::vector<std::string> errors;
    };
    // ParseTexts of a language's file.
    static const Parsed& ParsedFile(const std::string& lang);
    // The files as read, by language code; a file handed in anew is read again.
    static std::map<std::string, Parsed>& Parsings();

    Game& game_;
};
