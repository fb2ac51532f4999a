#include "scenes/CharacterPanel.h"

#include <string>

#include "game/Codes.h"
#include "game/Game.h"
#include "game/SceneContext.h"
#include "growth/PlayerSkills.h"
#include "growth/PlusButton.h"
#include "growth/SActive.h"
#include "growth/Techniques.h"
#include "platform/Scene.h"
#include "platform/UiObject.h"

namespace {

using platform::Color;
using platform::UiObject;
using enum scenes::Kind;
using enum platform::TextAlign;

constexpr Color kPanelColor{24, 20, 30, 255};
constexpr Color kCloseColor{90, 30, 40, 255};
constexpr Color kWindowColor{40, 36, 52, 255};
// The frame's tint; a complete skill and a mastered technique turn it red.
constexpr Color kFrameTint{120, 110, 140, 255};
constexpr Color kStarTint{255, 214, 90, 255};
constexpr Color kPlusColor{52, 110, 62, 255};
constexpr Color kKnowledgeColor{125, 122, 255, 255};
constexpr Color kDescriptionColor{222, 216, 232, 255};
constexpr Color kSectionColor{50, 78, 150, 255};

// clang-format off
const scenes::Row kLayout[] = {
    {.name = "CharacterPanel", .rect = {0, 60, 1040, 1500}, .background = kPanelColor, .shown = false,
        .raycastTarget = true},
    {.name = "CharacterSwitch", .parent = "CharacterPanel", .rect = {-450, 680, 110, 110},
        .background = {60, 50, 80, 255}, .sprite = "switch-skills"},
    {.name = "CharacterClose", .parent = "CharacterPanel", .rect = {450, 680, 110, 110}, .background = kCloseColor,
        .text = "X", .fontSize = 56},
    {.name = "CharacterKnowledge", .parent = "CharacterPanel", .kind = Label, .rect = {0, 590, 700, 60},
        .fontSize = 36, .textColor = kKnowledgeColor},

    // The skills page: two columns of five windows, each with its name, five stars and a
    // plus button; Appraisal comes with the run, its first star already shown.
    {.name = "SkillsPanel", .parent = "CharacterPanel", .rect = {0, 0, 1040, 1500}, .shown = false},
    {.name = "SkillsTitle", .parent = "SkillsPanel", .kind = Label, .rect = {0, 680, 700, 90}, .fontSize = 56},
    {.name = "SkillWindow#", .parent = "SkillsPanel", .rect = {-255, 470, 490, 125}, .background = kWindowColor,
        .sprite = "window-frame", .tint = kFrameTint},
    {.name = "SkillWindow#", .parent = "SkillsPanel", .rect = {-255, 330, 490, 125}, .count = 4, .first = 1,
        .step = {0, -140}, .background = kWindowColor, .sprite = "window-frame", .tint = kFrameTint, .shown = false},
    {.name = "SkillWindow#", .parent = "SkillsPanel", .rect = {255, 470, 490, 125}, .count = 5, .first = 5,
        .step = {0, -140}, .background = kWindowColor, .sprite = "window-frame", .tint = kFrameTint, .shown = false},
    {.name = "SkillWindow#Name", .parent = "SkillWindow#", .kind = Label, .rect = {0, 32, 460, 50}, .count = 10,
        .fontSize = 36},
    {.name = "SkillWindow#Star0", .parent = "SkillWindow#", .kind = Picture, .rect = {-190, -28, 50, 50},
        .sprite = "star", .tint = kStarTint},
    {.name = "SkillWindow#Star0", .parent = "SkillWindow#", .kind = Picture, .rect = {-190, -28, 50, 50},
        .count = 9, .first = 1, .sprite = "star", .tint = kStarTint, .shown = false},
    {.name = "SkillWindow#Star1", .parent = "SkillWindow#", .kind = Picture, .rect = {-130, -28, 50, 50},
        .count = 10, .sprite = "star", .tint = kStarTint, .shown = false},
    {.name = "SkillWindow#Star2", .parent = "SkillWindow#", .kind = Picture, .rect = {-70, -28, 50, 50},
        .count = 10, .sprite = "star", .tint = kStarTint, .shown = false},
    {.name = "SkillWindow#Star3", .parent = "SkillWindow#", .kind = Picture, .rect = {-10, -28, 50, 50},
        .count = 10, .sprite = "star", .tint = kStarTint, .shown = false},
    {.name = "SkillWindow#Star4", .parent = "SkillWindow#", .kind = Picture, .rect = {50, -28, 50, 50},
        .count = 10, .sprite = "star", .tint = kStarTint, .shown = false},
    {.name = "PlusButton#", .parent = "SkillWindow#", .rect = {195, -25, 80, 64}, .count = 10,
        .background = kPlusColor, .text = "+", .fontSize = 52},
    {.name = "SkillsDescTitle", .parent = "SkillsPanel", .kind = Label, .rect = {0, -205, 700, 60}, .fontSize = 40},
    {.name = "SkillsDescText", .parent = "SkillsPanel", .kind = Label, .rect = {0, -475, 1000, 470},
        .background = {16, 14, 22, 255}, .fontSize = 36, .align = Left, .textColor = kDescriptionColor},

    // The techniques page: a window appears with the technique's first learned part.
    {.name = "AbilityPanel", .parent = "CharacterPanel", .rect = {0, 0, 1040, 1500}, .shown = false},
    {.name = "AbilitiesTitle", .parent = "AbilityPanel", .kind = Label, .rect = {0, 680, 700, 90}, .fontSize = 56},
    // Two lines for a name: the longest techniques' names need them at a phone's size.
    {.name = "AbilityWindow#", .parent = "AbilityPanel", .rect = {-255, 480, 490, 150}, .count = 5, .step = {0, -160},
        .background = kWindowColor, .sprite = "window-frame", .tint = kFrameTint, .shown = false},
    {.name = "AbilityWindow#", .parent = "AbilityPanel", .rect = {255, 480, 490, 150}, .count = 5, .first = 5,
        .step = {0, -160}, .background = kWindowColor, .sprite = "window-frame", .tint = kFrameTint, .shown = false},
    {.name = "AbilityWindow#Name", .parent = "AbilityWindow#", .kind = Label, .rect = {0, 26, 460, 92}, .count = 10,
        .fontSize = 36},
    {.name = "AbilityWindow#Part0", .parent = "AbilityWindow#", .kind = Picture, .rect = {-120, -48, 50, 50},
        .count = 10, .sprite = "part-counted"},
    {.name = "AbilityWindow#Part1", .parent = "AbilityWindow#", .kind = Picture, .rect = {-60, -48, 50, 50},
        .count = 10, .sprite = "part-counted"},
    {.name = "AbilityWindow#Part2", .parent = "AbilityWindow#", .kind = Picture, .rect = {0, -48, 50, 50},
        .count = 10, .sprite = "part-counted"},
    {.name = "AbilityWindow#Part3", .parent = "AbilityWindow#", .kind = Picture, .rect = {60, -48, 50, 50},
        .count = 10, .sprite = "part-counted"},
    {.name = "AbilityWindow#Part4", .parent = "AbilityWindow#", .kind = Picture, .rect = {120, -48, 50, 50},
        .count = 10, .sprite = "part-counted"},
    // Over the windows' places while none is shown.
    {.name = "TechniquesHint", .parent = "AbilityPanel", .kind = Label, .rect = {0, 190, 900, 240}, .fontSize = 40,
        .textColor = kDescriptionColor, .shown = false},
    {.name = "AbilityDescTitle", .parent = "AbilityPanel", .kind = Label, .rect = {0, -272, 700, 60},
        .fontSize = 40},
    {.name = "AbilityDescText", .parent = "AbilityPanel", .kind = Label, .rect = {0, -518, 1000, 424},
        .background = {16, 14, 22, 255}, .fontSize = 36, .align = Left, .textColor = kDescriptionColor},

    // The information panel: one section at a time, its buttons appear with the Appraisal
    // grades.
    {.name = "InfoPanel", .rect = {0, 60, 1040, 1500}, .background = kPanelColor, .shown = false,
        .raycastTarget = true},
    {.name = "InfoTitle", .parent = "InfoPanel", .kind = Label, .rect = {0, 680, 700, 90}, .fontSize = 56},
    {.name = "InfoClose", .parent = "InfoPanel", .rect = {450, 680, 110, 110}, .background = kCloseColor,
        .text = "X", .fontSize = 56},
    {.name = "InfoSection0", .parent = "InfoPanel", .rect = {-400, 560, 170, 90}, .background = kSectionColor,
        .text = "I", .shown = false},
    {.name = "InfoSection1", .parent = "InfoPanel", .rect = {-200, 560, 170, 90}, .background = kSectionColor,
        .text = "II", .shown = false},
    {.name = "InfoSection2", .parent = "InfoPanel", .rect = {0, 560, 170, 90}, .background = kSectionColor,
        .text = "III", .shown = false},
    {.name = "InfoSection3", .parent = "InfoPanel", .rect = {200, 560, 170, 90}, .background = kSectionColor,
        .text = "IV", .shown = false},
    {.name = "InfoSection4", .parent = "InfoPanel", .rect = {400, 560, 170, 90}, .background = kSectionColor,
        .text = "V", .shown = false},
    {.name = "InfoText0", .parent = "InfoPanel", .kind = Label, .rect = {0, -60, 980, 1100}, .fontSize = 36,
        .align = Left, .textColor = kDescriptionColor},
    {.name = "InfoText#", .parent = "InfoPanel", .kind = Label, .rect = {0, -60, 980, 1100}, .count = 4,
        .first = 1, .fontSize = 36, .align = Left, .textColor = kDescriptionColor, .shown = false},
};
// clang-format on

using Purchase = void (PlusButton::*)();
constexpr Purchase kPurchases[skill::kCount] = {
    &PlusButton::UpdateAppraisal, &PlusButton::UpdateIntuition, &PlusButton::UpdateIntelligence,
    &PlusButton::UpdateGreed,     &PlusButton::UpdateVileness,  &PlusButton::UpdateGrudge,
    &PlusButton::UpdateCowardice, &PlusButton::UpdateMadness,   &PlusButton::UpdateObession,
    &PlusButton::UpdateVanity,
};

using SkillDescription = void (PlayerSkills::*)();
constexpr SkillDescription kSkillDescriptions[skill::kCount] = {
    &PlayerSkills::ShowAppraisal, &PlayerSkills::ShowIntuition, &PlayerSkills::ShowIntelligence,
    &PlayerSkills::ShowGreed,     &PlayerSkills::ShowVileness,  &PlayerSkills::ShowGrudge,
    &PlayerSkills::ShowCowardice, &PlayerSkills::ShowInsanity,  &PlayerSkills::ShowObsession,
    &PlayerSkills::ShowVanity,
};

using TechniqueDescription = void (Techniques::*)();
constexpr TechniqueDescription kTechniqueDescriptions[technique::kCount] = {
    &Techniques::ShowSMastery, &Techniques::ShowDSteps, &Techniques::ShowAEyes,    &Techniques::ShowIFrame,
    &Techniques::ShowAPower,   &Techniques::ShowDSmirk, &Techniques::ShowSControl, &Techniques::ShowEAlertness,
    &Techniques::ShowISoul,    &Techniques::ShowKWill,
};

}  // namespace

std::span<const scenes::Row> CharacterLayout() { return kLayout; }

void WireCharacterPanel(SceneContext& c) {
    platform::Scene& scene = c.scene;
    Game& game = c.game;
    UiObject& root = c.scene.root;
    PlayerPoints& PP = *c.PP;
    PlayerSkills& PS = *c.PS;
    Techniques& Tech = *c.Tech;
    UiObject& inventoryPanel = c.Object("InventoryPanel");
    const TextTables& texts = game.texts;
    auto object = [&root](const std::string& name) -> UiObject& { return scenes::Object(root, name); };
    UiObject& panel = object("CharacterPanel");
    UiObject& info = object("InfoPanel");
    UiObject& knowledge = object("CharacterKnowledge");
    object("CharacterButtonText").text = texts.DText[text::kSkills];
    object("InfoButtonText").text = texts.DText[text::kSkillName[0]];

    SActive& pages = scene.Add<SActive>(game);
    pages.InAction = &panel;
    pages.Butt = &object("SkillsPanel");
    pages.Butt2 = &info;
    pages.Butt3 = &inventoryPanel;
    pages.SkillPText = &knowledge;
    pages.PP = &PP;
    pages.AbilityPanel = &object("AbilityPanel");
    pages.SkillsPanel = &object("SkillsPanel");
    pages.SkillBook = {"switch-skills", "switch-techniques"};
    pages.Switch = &object("CharacterSwitch");
    // The screen shows whenever its current page does.
    object("CharacterButton").onClick.push_back([&pages, &panel] {
        pages.OnButt();
        panel.activeSelf = pages.Butt->activeSelf;
        pages.UpdSkillP();
    });
    object("CharacterClose").onClick.push_back([&pages, &panel] {
        pages.OnButt();
        panel.activeSelf = false;
    });
    object("CharacterSwitch").onClick.push_back([&pages] { pages.ChangeAtoS(); });

    PS.DText = &object("SkillsDescText");
    for (int i = 0; i < skill::kCount; ++i) {
        const std::string name = "SkillWindow" + std::to_string(i);
        UiObject& window = object(name);
        PS.SkillWindows[i] = &window;
        window.onClick.push_back([&PS, show = kSkillDescriptions[i]] { (PS.*show)(); });

        UiObject& button = object("PlusButton" + std::to_string(i));
        PS.PlusButtons[i] = &button;
        PlusButton& plus = scene.Add<PlusButton>(game);
        plus.PS = &PS;
        plus.PP = &PP;
        plus.ThisButton = &button;
        for (int k = 0; k < 5; ++k) plus.Stars[k] = &object(name + "Star" + std::to_string(k));
        plus.SkillPoints = &knowledge;
        // The labels show the new knowledge only after the purchase.
        button.onClick.push_back([&plus, buy = kPurchases[i]] { (plus.*buy)(); });
        button.onClick.push_back([&plus] { plus.UpdatePoints(); });
    }

    Tech.DText = &object("AbilityDescText");
    Tech.ASymbol = {"", "part-learned", "", "part-counted"};
    for (int i = 0; i < technique::kCount; ++i) {
        UiObject& window = object("AbilityWindow" + std::to_string(i));
        Tech.AbilityWindows[i] = &window;
        window.onClick.push_back([&Tech, show = kTechniqueDescriptions[i]] { (Tech.*show)(); });
    }

    PS.AppraisalPanel = &info;
    for (int k = 0; k < 5; ++k) {
        PS.AText[k] = &object("InfoText" + std::to_string(k));
        PS.AButtons[k] = &object("InfoSection" + std::to_string(k));
        PS.AButtons[k]->onClick.push_back([&PS, k] {
            for (int j = 0; j < 5; ++j) PS.AText[j]->activeSelf = j == k;
        });
    }
    object("InfoButton").onClick.push_back([&PS] { PS.ShowInfo(); });
    object("InfoClose").onClick.push_back([&PS] { PS.ShowInfo(); });
}
