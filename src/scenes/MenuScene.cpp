// The "Menu" scene, portrait, top to bottom: the title; the hero's name, its field and the
// rename button; evil points, deaths and notes found; the overview of the current ten
// floors; Play; the language buttons; the message, Exit and chat buttons. The message
// panel opens over it all.
#include <string>

#include "drevan_settings.h"
#include "game/Codes.h"
#include "game/Game.h"
#include "game/SceneContext.h"
#include "persistence/APlayer.h"
#include "platform/Scene.h"
#include "platform/Sound.h"
#include "platform/UiObject.h"
#include "scenes/HallOfFamePanel.h"
#include "scenes/HelpPanel.h"
#include "scenes/Layout.h"
#include "scenes/SaveNoticePanel.h"
#include "scenes/Scenes.h"
#include "scenes/SettingsPanel.h"
#include "shell/LManager.h"
#include "shell/MenuControls.h"

namespace {

using platform::Color;
using platform::UiObject;
using enum scenes::Kind;
using enum platform::TextAlign;

constexpr platform::Rect kCanvas{0, 0, 1080, 1920};
constexpr Color kBackdrop{18, 14, 22, 255};
constexpr Color kButtonColor{52, 44, 70, 255};
constexpr Color kPlayColor{90, 30, 40, 255};
constexpr Color kFieldColor{32, 28, 40, 255};
constexpr Color kCellLabelColor{150, 150, 150, 255};
constexpr Color kEvilColor{255, 186, 0, 255};  // as in the game

// clang-format off
const scenes::Row kLayout[] = {
    {.name = "Title", .kind = Label, .rect = {0, 760, 1000, 180}, .text = "Drevan", .fontSize = 120,
        .textColor = {230, 220, 200, 255}},

    // The name: caption, field (placeholder: the current name) and the rename button.
    {.name = "NameCaption", .kind = Label, .rect = {0, 590, 900, 70}, .fontSize = 44},
    {.name = "NameField", .kind = Field, .rect = {0, 490, 960, 100}, .background = kFieldColor, .characterLimit = kNameLimit},
    {.name = "SetNameButton", .kind = Button, .rect = {0, 360, 640, 100}, .background = kButtonColor,
        .caption = "SetNameText"},
    // Shown for a moment once a name is set.
    {.name = "NameSaved", .kind = Label, .rect = {0, 285, 900, 50}, .fontSize = 36, .textColor = {150, 230, 150, 255},
        .shown = false},

    // Each counter: an icon with its number to the right.
    {.name = "ZloPointsIcon", .kind = Picture, .rect = {-440, 220, 72, 72}, .sprite = "icon-evil", .tint = kEvilColor},
    {.name = "ZloPoints", .kind = Label, .rect = {-275, 220, 250, 80}, .align = Left},
    {.name = "DeathCountIcon", .kind = Picture, .rect = {-110, 220, 72, 72}, .sprite = "icon-deaths"},
    {.name = "DeathCount", .kind = Label, .rect = {55, 220, 250, 80}, .align = Left},
    {.name = "NotesCountIcon", .kind = Picture, .rect = {220, 220, 72, 72}, .sprite = "icon-notes"},
    {.name = "NotesCount", .kind = Label, .rect = {385, 220, 250, 80}, .align = Left},

    // The overview: two rows of five floors, the current block of ten. A floor's label takes
    // two lines under its cell, the word over the number, to be read on a phone; the cells
    // are smaller to leave the room.
    {.name = "StageTypePanel", .rect = {0, -120, 1040, 480}, .background = {28, 24, 34, 255}},
    {.name = "StageCell#", .parent = "StageTypePanel", .rect = {-400, 145, 120, 120}, .count = 5, .step = {200, 0}},
    {.name = "StageCell#", .parent = "StageTypePanel", .rect = {-400, -85, 120, 120}, .count = 5, .first = 5,
        .step = {200, 0}},
    {.name = "StageLabel#", .parent = "StageCell#", .kind = Label, .rect = {0, -107, 200, 90}, .count = 10,
        .text = "???", .fontSize = 36, .textColor = kCellLabelColor},

    {.name = "PlayButton", .kind = Button, .rect = {0, -500, 560, 150}, .background = kPlayColor, .fontSize = 64,
        .caption = "PlayText"},
    // Each language's button carries its own name, so it reads the same in both languages.
    {.name = "EnglishButton", .kind = Button, .rect = {-200, -670, 340, 100}, .background = kButtonColor,
        .text = "English", .caption = "EnglishText"},
    {.name = "RussianButton", .kind = Button, .rect = {200, -670, 340, 100}, .background = kButtonColor,
        .text = "Русский", .caption = "RussianText"},
    {.name = "HelpButton", .rect = {-450, -670, 100, 100}, .background = kButtonColor, .text = "?", .fontSize = 64},
    {.name = "SettingsButton", .rect = {450, -670, 100, 100}, .background = kButtonColor},
    {.name = "SettingsButtonIcon", .parent = "SettingsButton", .kind = Picture, .rect = {0, 0, 70, 70},
        .sprite = "icon-settings"},
    {.name = "MessageButton", .kind = Button, .rect = {-410, -840, 130, 130}, .background = kButtonColor, .text = "!",
        .fontSize = 72, .caption = "MessageText"},
    // The chat's place is the one left of Exit, so that without it the row stays centred.
    {.name = "HallOfFameButton", .rect = {410, -840, 120, 120}, .background = kButtonColor},
    {.name = "HallOfFameIcon", .parent = "HallOfFameButton", .kind = Picture, .rect = {0, 0, 84, 84},
        .sprite = "icon-fame"},
    {.name = "ExitButton", .kind = Button, .rect = {0, -840, 400, 120}, .background = kButtonColor, .fontSize = 48,
        .caption = "ExitText"},
    {.name = "ChatButton", .rect = {-272, -840, 130, 130}, .background = kButtonColor, .sprite = "icon-chat"},

    // The important message, in both languages at once; pressing it or its close button
    // closes it again.
    // Clear of the name field above it.
    {.name = "Msg", .rect = {0, 0, 960, 860}, .background = {34, 28, 44, 255}, .shown = false, .raycastTarget = true},
    {.name = "MsgClose", .parent = "Msg", .rect = {415, 365, 110, 110}, .background = {90, 30, 40, 255}, .text = "X",
        .fontSize = 56},
    {.name = "MsgText", .parent = "Msg", .kind = Label, .rect = {0, -60, 880, 720}, .fontSize = 36},
};
// clang-format on

}  // namespace

void BuildMenuScene(platform::Scene& scene, Game& game) {
    // Creation order matters: the texts, then the profile, before the menu shows them.
    SceneContext c(game, scene);
    auto& texts = scene.Add<LManager>(game);
    scene.Add<APlayer>(game);
    auto& menu = c.Add<MenuControls>();

    UiObject& root = scene.root;
    root.rect = kCanvas;
    root.background = kBackdrop;
    scenes::Build(root, kLayout);
    scenes::Build(root, SettingsLayout());
    scenes::Build(root, HelpLayout());
    scenes::Build(root, HallOfFameLayout());
    scenes::Build(root, SaveNoticeLayout());
    WireSaveNotice(scene, game, root);

    auto object = [&root](const std::string& name) -> UiObject& { return scenes::Object(root, name); };

    // Button bindings; the chat button shows only in a build with a chat link.
    object("SetNameButton").onClick.push_back([&menu] { menu.SetNewName(); });
    object("PlayButton").onClick.push_back([&menu] { menu.PlayPressed(); });
    object("EnglishButton").onClick.push_back([&texts, &menu] {
        texts.ChangeLang(0);
        menu.SetLanguageUI();
        menu.SetStageTypes();
    });
    object("RussianButton").onClick.push_back([&texts, &menu] {
        texts.ChangeLang(1);
        menu.SetLanguageUI();
        menu.SetStageTypes();
    });
    // Both languages' words, put together when the message opens: a page that fetches the
    // other language's file after the menu is up has it by then.
    UiObject& message = object("MsgText");
    object("MessageButton").onClick.push_back([&menu, &message] {
        message.text = LManager::Text("en_US", "DText", text::kImportantMessage) + "\n\n" +
                       LManager::Text("ru_RU", "DText", text::kImportantMessage);
        menu.ImportantMessage();
    });
    UiObject& exit = object("ExitButton");
    exit.activeSelf = game.engine.canQuit;
    exit.onClick.push_back([&menu] { menu.ExitPressed(); });
    UiObject& chat = object("ChatButton");
    chat.activeSelf = std::string(settings::kChatInviteLink) != "";
    chat.onClick.push_back([&menu] { menu.DiscOpen(); });
    object("Msg").onClick.push_back([&menu] { menu.ImportantMessage(); });
    object("MsgClose").onClick.push_back([&menu] { menu.ImportantMessage(); });
    WireSettingsPanel(game, root, object("SettingsButton"));
    WireHelpPanel(game, root, object("HelpButton"));
    WireHallOfFame(game, root, object("HallOfFameButton"));
    // No floor is under the menu.
    game.engine.sound->SetAmbient(-1);
    c.Connect();
}
