#pragma once
// The text tables every label and log line is taken from, addressed by array and index
// (PAText[42]). UiText holds the interface's own texts; the others, the texts of play.
// They live in the application context and outlive scenes; the menu's LManager fills
// them in the stored language.
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/Component.h"

struct TextTables {
    // The first text component (an LManager); it stays registered for the rest of the process.
    std::unique_ptr<platform::Component> instance;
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
    // The interface's own texts, which no other array has a place for (save warnings...).
    std::array<std::string, 180> UiText;

    // A text array: its name, its size and where the tables keep it.
    struct ArrayShape {
        std::string_view name;
        std::size_t size;
        std::span<std::string> (*in)(TextTables&);
    };
    // The arrays in the order the tables are listed and printed; defined below.
    static const std::array<ArrayShape, 19> kArrays;

    // The array of that name; empty for an unknown name.
    std::span<std::string> Array(std::string_view name);

    TextTables();
};

template <auto M>
constexpr TextTables::ArrayShape TextArray(std::string_view name) {
    using A = std::remove_reference_t<decltype(std::declval<TextTables&>().*M)>;
    return {name, std::tuple_size_v<A>, [](TextTables& t) { return std::span<std::string>(t.*M); }};
}

inline const std::array<TextTables::ArrayShape, 19> TextTables::kArrays = {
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
    TextArray<&TextTables::UiText>("UiText"),
};
