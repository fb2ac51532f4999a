#pragma once
// The text tables every label and log line is taken from, addressed by array and index
// (PAText[42]) and named in the code by the texts' keys (PAText[text::kFloorLabel]); each
// array is as long as the text files make it. UiText holds the interface's own texts; the
// others, the texts of play. They live in the application context and outlive scenes; the
// menu's LManager fills them in the stored language.
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "game/TextIds.h"
#include "platform/Component.h"

struct TextTables {
    // The first text component (an LManager); it stays registered for the rest of the process.
    std::unique_ptr<platform::Component> instance;
    // Asked on the first start, when no language is stored yet ("ru", "uk", "en"...).
    std::function<std::string()> systemLanguage;

    std::array<std::string, text::kButtonTextSize> ButtonText;
    std::array<std::string, text::kInsanityTextSize> InsanityText;
    std::array<std::string, text::kPATextSize> PAText;
    std::array<std::string, text::kILTextSize> ILText;
    std::array<std::string, text::kEvoTextSize> EvoText;
    std::array<std::string, text::kSkillsTextSize> SkillsText;
    std::array<std::string, text::kEatTextSize> EatText;
    std::array<std::string, text::kOtherTextSize> OtherText;
    std::array<std::string, text::kDTextSize> DText;
    std::array<std::string, text::kZSTextSize> ZSText;
    std::array<std::string, text::kStageAppraisalSize> StageAppraisal;
    std::array<std::string, text::kBossFrazaSize> BossFraza;
    std::array<std::string, text::kBossInfoSize> BossInfo;
    std::array<std::string, text::kCardLogSize> CardLog;
    std::array<std::string, text::kCardGameTextSize> CardGameText;
    std::array<std::string, text::kTutorialTextSize> TutorialText;
    std::array<std::string, text::kNotesTextSize> NotesText;
    std::array<std::string, text::kTechniquesTextSize> TechniquesText;
    // The interface's own texts, which no other array has a place for (save warnings...).
    std::array<std::string, text::kUiTextSize> UiText;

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
