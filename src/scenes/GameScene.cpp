// The "Game" scene: the run's screen, portrait, top to bottom: the bar with the floor, the
// lives and the counters; the dungeon view; the timer bar; the fight information; the
// choice area; the player log; the row of panel buttons. The inventory panel opens over
// them; the death panel covers it all.
#include <string>
#include <vector>

#include "app/ButtonRow.h"
#include "app/CoverNotice.h"
#include "app/EmptyPages.h"
#include "app/LivesView.h"
#include "app/LogView.h"
#include "app/RunLabels.h"
#include "app/TimerView.h"
#include "cardgame/CardGame.h"
#include "cardgame/GuardianRows.h"
#include "game/Codes.h"
#include "game/Game.h"
#include "game/SceneContext.h"
#include "game/TextIds.h"
#include "growth/PlayerSkills.h"
#include "growth/Techniques.h"
#include "items/ZloiScript.h"
#include "persistence/SaveSerial.h"
#include "platform/Scene.h"
#include "platform/UiObject.h"
#include "run/IfDied.h"
#include "run/NewGame.h"
#include "run/PlayerActions.h"
#include "run/PlayerPoints.h"
#include "run/Resume.h"
#include "scenes/CardGamePanel.h"
#include "scenes/CharacterPanel.h"
#include "scenes/DeathPanel.h"
#include "scenes/DevPanel.h"
#include "scenes/EvolutionPanel.h"
#include "scenes/HelpPanel.h"
#include "scenes/InventoryPanel.h"
#include "scenes/Layout.h"
#include "scenes/MotionWiring.h"
#include "scenes/NotesPanel.h"
#include "scenes/PausePanel.h"
#include "scenes/SaveNoticePanel.h"
#include "scenes/Scenes.h"
#include "scenes/SettingsPanel.h"
#include "scenes/ShopPanel.h"
#include "scenes/TutorialPanel.h"
#include "shell/ISDemo.h"
#include "shell/NotesScript.h"
#include "shell/Tutorial.h"

namespace {

using platform::Color;
using platform::UiObject;
using enum scenes::Kind;
using enum platform::TextAlign;

constexpr platform::Rect kCanvas{0, 0, 1080, 1920};
constexpr Color kBackdrop{10, 10, 14, 255};
constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kGensColor{43, 255, 0, 255};
constexpr Color kKnowledgeColor{125, 122, 255, 255};
constexpr Color kEvilColor{255, 186, 0, 255};
constexpr Color kWayColor{52, 44, 70, 255};
constexpr Color kResumeColor{40, 70, 60, 255};
constexpr Color kFightColor{110, 30, 34, 255};
constexpr Color kPanelButtonColor{38, 36, 48, 255};
constexpr Color kLogColor{24, 22, 30, 255};
constexpr Color kLogNewestColor{50, 46, 62, 255};
constexpr Color kLogWarningColor{86, 24, 30, 255};
constexpr Color kLogUnseenColor{70, 56, 18, 255};

// clang-format off
const scenes::Row kScreen[] = {
    // Top bar: the floor, the three life icons, then gens, knowledge and evil points, each
    // counter wide enough for seven digits.
    {.name = "TopBar", .rect = {0, 905, 1080, 110}, .background = {22, 20, 28, 255}},
    {.name = "CFloor", .parent = "TopBar", .kind = Label, .rect = {-407, 0, 226, 90}, .fontSize = 36, .align = Left},
    {.name = "Life#", .parent = "TopBar", .kind = Picture, .rect = {-268, 13, 44, 44}, .count = 3, .first = 1,
        .step = {48, 0}, .sprite = "life-full", .tint = kWhite},
    // Above three lives the count stands under the last socket; the lives sit a little high for it.
    {.name = "LifeCount", .parent = "TopBar", .kind = Label, .rect = {-172, -33, 56, 44}, .fontSize = 36,
        .shown = false},
    {.name = "GenIcon", .parent = "TopBar", .kind = Picture, .rect = {-129, 0, 30, 30}, .sprite = "icon-gens",
        .tint = kGensColor},
    {.name = "GenText", .parent = "TopBar", .kind = Label, .rect = {-30, 0, 160, 80}, .fontSize = 36, .align = Left,
        .textColor = kGensColor},
    {.name = "ExpIcon", .parent = "TopBar", .kind = Picture, .rect = {71, 0, 30, 30}, .sprite = "icon-knowledge",
        .tint = kKnowledgeColor},
    {.name = "ExpText", .parent = "TopBar", .kind = Label, .rect = {170, 0, 160, 80}, .fontSize = 36, .align = Left,
        .textColor = kKnowledgeColor},
    {.name = "ZloIcon", .parent = "TopBar", .kind = Picture, .rect = {271, 0, 30, 30}, .sprite = "icon-evil",
        .tint = kEvilColor},
    {.name = "ZloText", .parent = "TopBar", .kind = Label, .rect = {370, 0, 160, 80}, .fontSize = 36, .align = Left,
        .textColor = kEvilColor},
    {.name = "SettingsButton", .parent = "TopBar", .rect = {495, 0, 80, 80}, .background = {40, 36, 50, 255}},
    {.name = "SettingsButtonIcon", .parent = "SettingsButton", .kind = Picture, .rect = {0, 0, 60, 60},
        .sprite = "icon-settings"},

    // Dungeon view: the background walks while "isWalking" is set; the tint lies over it all.
    {.name = "DungeonView", .rect = {0, 655, 1080, 380}},
    {.name = "BGanim", .parent = "DungeonView", .kind = Picture, .rect = {0, 0, 1080, 380}, .sprite = "dungeon-bg-0",
        .tint = kWhite},
    {.name = "Hero", .parent = "DungeonView", .kind = Picture, .rect = {-250, -20, 200, 300}, .sprite = "hero",
        .tint = {220, 215, 195, 255}},
    {.name = "MonsterArea", .parent = "DungeonView", .rect = {250, -20, 240, 320}},
    {.name = "MonsterPicture", .parent = "MonsterArea", .kind = Picture, .rect = {0, 0, 240, 240}, .shown = false},
    {.name = "NewLevelBossInAction", .parent = "MonsterArea", .kind = Picture, .rect = {0, 0, 240, 320},
        .shown = false},
    {.name = "EvilRew", .parent = "DungeonView", .kind = Picture, .rect = {455, 125, 130, 110},
        .sprite = "evil-reward", .tint = kEvilColor, .shown = false},
    {.name = "StageTypePanel", .parent = "DungeonView", .kind = Picture, .rect = {0, 0, 1080, 380},
        .sprite = "stage-tint", .tint = {0, 0, 0, 0}, .shown = false},
    // The keys' help, in the free corner above the hero.
    {.name = "HelpButton", .parent = "DungeonView", .rect = {-405, 135, 70, 70}, .background = {40, 36, 50, 255},
        .text = "?", .fontSize = 44},

    // Timer bar: the fill picture first, the seconds second. The fill (the time gone) is not
    // seen: the seconds carry the bar of the time left.
    {.name = "TimerBar", .rect = {0, 430, 900, 50}, .background = {40, 38, 48, 255}, .shown = false},
    {.name = "TimerFill", .parent = "TimerBar", .kind = Picture, .rect = {0, 0, 900, 50}, .sprite = "timer-fill",
        .tint = {255, 0, 0, 255}, .fillAmount = 0, .groupAlpha = 0},
    {.name = "TimerSeconds", .parent = "TimerBar", .kind = Label, .rect = {0, 0, 900, 50}, .sprite = "timer-fill",
        .tint = TimerView::kLeftColor, .fontSize = 36},

    // Fight information: hero and enemy side by side (name and power, up to three lines),
    // the chance of victory below.
    {.name = "Text1", .kind = Label, .rect = {-270, 330, 520, 140}, .fontSize = 36},
    {.name = "Text2", .kind = Label, .rect = {270, 330, 520, 140}, .fontSize = 36},
    {.name = "Text3", .kind = Label, .rect = {0, 233, 1040, 46}, .fontSize = 36},

    // Choice area; the way buttons' positions are relative to its centre. The three-way
    // places reach from 130 above the centre to 220 below it.
    {.name = "ChoiceArea", .rect = {0, -10, 1080, 440}},
    {.name = "MPanel", .parent = "ChoiceArea", .kind = Picture, .rect = {0, 0, 1080, 440}, .sprite = "madness",
        .tint = {120, 40, 140, 70}, .shown = false},
    {.name = "Button#", .parent = "ChoiceArea", .kind = Button, .rect = {0, 0, 440, 100}, .count = 3, .first = 1,
        .background = kWayColor, .caption = "BText#", .shown = false},
    // The way's key, small in its top-left corner, clear of a caption of two lines.
    {.name = "Button#Key", .parent = "Button#", .kind = Label, .rect = {-200, 24, 36, 48}, .count = 3, .first = 1,
        .fontSize = 36, .textColor = {170, 160, 200, 255}},
    {.name = "Resume", .parent = "ChoiceArea", .kind = Button, .rect = {0, 0, 440, 120}, .background = kResumeColor,
        .fontSize = 44, .caption = "ResumeText", .shown = false},
    {.name = "FightButton", .parent = "ChoiceArea", .kind = Button, .rect = {0, 0, 440, 120},
        .background = kFightColor, .fontSize = 44, .caption = "FightText", .shown = false},

    // The player log, oldest line at the top; the places of the newest lines, each room for
    // two lines of text. The colours of its lines are lifted to read on the dark panel.
    {.name = "PlayerLog", .rect = {0, -514, 1080, 540}, .background = kLogColor},
    {.name = "Log#", .parent = "PlayerLog", .kind = Label, .rect = {0, 225, 1040, 90}, .count = 15, .step = {0, -90},
        .fontSize = 36, .align = Left},

    // Panel buttons, two rows of three, so that their words are large enough to read on a
    // phone: inventory first; the character, evolution, shop, notes and information panels
    // take the places after it.
    {.name = "PanelButtons", .rect = {0, -872, 1080, 176}},
    {.name = "InventoryButton", .parent = "PanelButtons", .kind = Button, .rect = {-356, 44, 340, 80},
        .background = kPanelButtonColor, .fontSize = 36, .caption = "InventoryButtonText"},
    {.name = "CharacterButton", .parent = "PanelButtons", .kind = Button, .rect = {0, 44, 340, 80},
        .background = kPanelButtonColor, .fontSize = 36, .caption = "CharacterButtonText"},
    {.name = "EvolutionButton", .parent = "PanelButtons", .kind = Button, .rect = {356, 44, 340, 80},
        .background = kPanelButtonColor, .fontSize = 36, .caption = "EvolutionButtonText"},
    {.name = "ShopButton", .parent = "PanelButtons", .kind = Button, .rect = {-356, -44, 340, 80},
        .background = kPanelButtonColor, .fontSize = 36, .caption = "ShopButtonText"},
    {.name = "NotesButton", .parent = "PanelButtons", .kind = Button, .rect = {0, -44, 340, 80},
        .background = kPanelButtonColor, .fontSize = 36, .caption = "NotesButtonText"},
    {.name = "InfoButton", .parent = "PanelButtons", .kind = Button, .rect = {356, -44, 340, 80},
        .background = kPanelButtonColor, .fontSize = 36, .caption = "InfoButtonText"},
};

// Over every panel: the red of a lost life, and the notice of a fight the panels hide.
const scenes::Row kOverlays[] = {
    {.name = "LifeFlash", .rect = {0, 0, 1080, 1920}, .background = {200, 0, 0, 0}, .shown = false},
    {.name = "CoverNotice", .rect = {0, 600, 1000, 120}, .background = {110, 30, 34, 255}, .shown = false},
    {.name = "CoverNoticeText", .parent = "CoverNotice", .kind = Label, .rect = {0, 0, 960, 110}, .fontSize = 48},
};

// clang-format on

}  // namespace

void BuildGameScene(platform::Scene& scene, Game& game) {
    const TextTables& texts = game.texts;
    UiObject& root = scene.root;
    root.rect = kCanvas;
    root.background = kBackdrop;
    // The inventory panel opens over the screen, under the death panel.
    scenes::Build(root, kScreen);
    scenes::Build(root, PauseButtonLayout());
    // The card game covers the screen; every other panel opens over it.
    scenes::Build(root, CardGameLayout());
    scenes::Build(root, InventoryLayout());
    if (game.dev) BuildDevPanel(root);
    scenes::Build(root, ShopLayout());
    scenes::Build(root, CharacterLayout());
    scenes::Build(root, EvolutionLayout());
    scenes::Build(root, NotesLayout());
    scenes::Build(root, HelpLayout());
    // The guide talks over every panel; the pause, and the settings it opens, come over the guide.
    scenes::Build(root, TutorialLayout());
    scenes::Build(root, PauseLayout());
    scenes::Build(root, SettingsLayout());
    scenes::Build(root, DeathLayout());
    scenes::Build(root, SaveNoticeLayout());
    scenes::Build(root, PausedNoticeLayout());
    scenes::Build(root, kOverlays);

    SceneContext c(game, scene);
    auto object = [&c](const std::string& name) -> UiObject& { return c.Object(name); };
    // The walk starts still; the captions come from the tables, in the menu's language.
    UiObject& bg = object("BGanim");
    bg.animFlags["isWalking"] = false;
    object("InventoryButtonText").text = texts.DText[text::kInventory];
    object("EvolutionButtonText").text = texts.DText[text::kEvolution];
    object("DeathButtonText").text = texts.DText[text::kMainMenu];

    // Components and panels, in the order their steps run. Each takes its peers from the
    // context once every one is added.
    PlayerActions& PA = c.Add<PlayerActions>();
    c.Add<PlayerPoints>();
    c.Add<PlayerSkills>();
    c.Add<Techniques>();
    Resume& ResumeS = c.Add<Resume>();
    c.Add<SaveSerial>();
    WireTutorialPanel(c);
    c.Add<ZloiScript>();
    c.Add<CardGame>();
    WireInventoryPanel(c);
    WireCharacterPanel(c);
    WireEvolutionPanel(c);
    WireNotesPanel(c);
    WireShopPanel(c);
    WireCardGamePanel(c);
    WireSettingsPanel(game, root, object("SettingsButton"));
    WireHelpPanel(game, root, object("HelpButton"));
    if (game.dev) WireDevPanel(c);
    c.Add<NewGame>();
    auto& ifDied = c.Add<IfDied>();
    auto& isDemo = c.Add<ISDemo>();
    WireSaveNotice(scene, game, root);
    WirePausePanel(c);
    // What is shown of the log, the timer and a death follows the run's frame.
    auto& logView = scene.Add<LogView>(PA, root, texts.PAText[text::kAwfulChestChosen]);
    logView.NewestBackground = kLogNewestColor;
    logView.WarningBackground = kLogWarningColor;
    logView.UnseenBackground = kLogUnseenColor;
    auto& coverNotice = scene.Add<CoverNotice>(game);
    coverNotice.PA = &PA;
    coverNotice.Log = &logView;
    coverNotice.Notice = &object("CoverNotice");
    coverNotice.Text = &object("CoverNoticeText");
    c.Add<RunLabels>();
    auto& empty = scene.Add<EmptyPages>();
    empty.TechniquesHint = &object("TechniquesHint");
    empty.TechniquesHint->text = texts.UiText[text::kNoTechniques];
    for (int i = 0; i < technique::kCount; ++i)
        empty.AbilityWindows.push_back(&object("AbilityWindow" + std::to_string(i)));
    empty.NotesHint = &object("NotesHint");
    empty.NotesHint->text = texts.UiText[text::kNoNotes];
    empty.NotesText = &object("NotesText");
    c.Add<LivesView>();
    scene.Add<TimerView>(object("TimerBar"));
    // Read is offered only once a note is found; till then its neighbours close up.
    scene.Add<ButtonRow>(std::vector<UiObject*>{&object("ShopButton"), &object("NotesButton"), &object("InfoButton")});
    WireDeathPanel(c);

    // Button bindings.
    for (int way = 1; way <= 3; ++way) {
        object("Button" + std::to_string(way)).onClick.push_back([&PA, way] { PA.GoForward(way); });
        object("Button" + std::to_string(way) + "Key").text = std::to_string(way);
    }
    UiObject& resume = object("Resume");
    resume.onClick.push_back([&resume, &ResumeS] {
        resume.activeSelf = false;
        ResumeS.BackToActions();
    });
    object("FightButton").onClick.push_back([&PA] { PA.AFight(); });
    object("DeathButton").onClick.push_back([&ifDied] { ifDied.YouDied(); });
    object("EvilRew").onClick.push_back([&isDemo] { isDemo.RewRun(); });
    WireMotions(scene, game, root);

    c.Connect();
}
