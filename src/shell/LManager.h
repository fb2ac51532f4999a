#pragma once
// The text component and the eighteen text tables every label and log line is taken from.
// The tables live in the application context (`game.texts`) and outlive scenes; the menu
// scene's LManager fills them in the stored language each time the menu starts.
#include <array>
#include <functional>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Component.h"

struct Game;
struct TextTables;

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

    // One entry of a text file.
    struct Entry {
        std::string array;
        int index = 0;
        std::string text;
    };
    // A text array: its name, its size and where the tables keep it.
    struct ArrayShape {
        std::string_view name;
        std::size_t size;
        std::span<std::string> (*in)(TextTables&);
    };
    // The arrays in the order the tables are listed and printed; defined after TextTables.
    static const std::array<ArrayShape, 18> kArrays;
    // Reads a text file ("Array<TAB>index<TAB>text" lines, # comments, blank lines). A line
    // that cannot be read, names no array or an index outside it is skipped and described
    // in `errors` with its line number.
    static std::vector<Entry> ParseTexts(std::string_view file, std::vector<std::string>& errors);
    // The embedded text file of a language code ("en_US", "ru_RU"); empty when there is none.
    static std::string_view TextFile(const std::string& lang);
    // One entry of a language's file whatever the current language; empty when it has none.
    static std::string Text(const std::string& lang, std::string_view array, int index);
    // Prints every entry of a language as "Array<TAB>index<TAB>text" with line breaks
    // written as \n, in table and index order. 0 on success, 1 when the language's file is
    // missing or has unreadable lines, 2 for an unknown language.
    static int PrintTexts(const std::string& lang, std::ostream& out, std::ostream& err);

private:
    Game& game;
};

struct TextTables {
    // The first text component; it stays registered for the rest of the process.
    std::unique_ptr<LManager> instance;
    // Asked on the first start, when no language is stored yet ("ru", "uk", "en"...).
    std::function<std::string()> systemLanguage;

    std::array<std::string, 7> ButtonText;
    std::array<std::string, 4> InsanityText;
    std::array<std::string, 90> PAText;
    std::array<std::string, 70> ILText;
    std::array<std::string, 70> EvoText;
    std::array<std::string, 67> SkillsText;
    std::array<std::string, 40> EatText;
    std::array<std::string, 40> OtherText;
    std::array<std::string, 50> DText;
    std::array<std::string, 25> ZSText;
    std::array<std::string, 11> StageAppraisal;
    std::array<std::string, 10> BossFraza;
    std::array<std::string, 20> BossInfo;
    std::array<std::string, 130> CardLog;
    std::array<std::string, 130> CardGameText;
    std::array<std::string, 40> TutorialText;
    std::array<std::string, 40> NotesText;
    std::array<std::string, 70> TechniquesText;

    // The array of that name; empty for an unknown name.
    std::span<std::string> Array(std::string_view name);

    TextTables();
};

template <auto M>
constexpr LManager::ArrayShape TextArray(std::string_view name) {
    using A = std::remove_reference_t<decltype(std::declval<TextTables&>().*M)>;
    return {name, std::tuple_size_v<A>, [](TextTables& t) { return std::span<std::string>(t.*M); }};
}

inline const std::array<LManager::ArrayShape, 18> LManager::kArrays = {
    TextArray<&TextTables::ButtonText>("ButtonText"),
    TextArray<&TextTables::InsanityText>("InsanityText"),
    TextArray<&TextTables::PAText>("PAText"),
    TextArray<&TextTables::ILText>("ILText"),
    TextArray<&TextTables::EvoText>("EvoText"),
    TextArray<&TextTables::SkillsText>("SkillsText"),
    TextArray<&TextTables::EatText>("EatText"),
    TextArray<&TextTables::OtherText>("OtherText"),
    TextArray<&TextTables::DText>("DText"),
    TextArray<&TextTables::ZSText>("ZSText"),
    TextArray<&TextTables::StageAppraisal>("StageAppraisal"),
    TextArray<&TextTables::BossFraza>("BossFraza"),
    TextArray<&TextTables::BossInfo>("BossInfo"),
    TextArray<&TextTables::CardLog>("CardLog"),
    TextArray<&TextTables::CardGameText>("CardGameText"),
    TextArray<&TextTables::TutorialText>("TutorialText"),
    TextArray<&TextTables::NotesText>("NotesText"),
    TextArray<&TextTables::TechniquesText>("TechniquesText"),
};
