// The "Menu" scene, portrait, top to bottom: the title; the hero's name, its field and the
// rename button; evil points, deaths and notes found; the overview of the current ten
// floors; Play; the language buttons; the message, Exit and chat buttons. The message
// panel opens over it all.
#include <string>

#include "drevan_settings.h"
#include "persistence/APlayer.h"
#include "platform/Scene.h"
#include "platform/UiObject.h"
#include "scenes/Scenes.h"
#include "scenes/Widgets.h"
#include "shell/Game.h"
#include "shell/LManager.h"
#include "shell/MenuControls.h"

namespace {

using platform::Color;
using platform::UiObject;
using scenes::Button;
using scenes::Label;
using scenes::Picture;

// An icon with its number to the right.
UiObject& Counter(UiObject& parent, const std::string& name, float x, const std::string& sprite,
                  Color tint = {255, 255, 255, 255}) {
    Picture(parent, name + "Icon", {x - 110, 220, 72, 72}, sprite, tint);
    return Label(parent, name, {x + 55, 220, 250, 80}, 40, platform::TextAlign::Left);
}

constexpr Color kButtonColor{52, 44, 70, 255};
constexpr Color kPlayColor{90, 30, 40, 255};
constexpr Color kFieldColor{32, 28, 40, 255};
constexpr Color kCellLabelColor{150, 150, 150, 255};
constexpr int kCellsPerRow = 5;
// The important message's entry, taken from each language's own file.
constexpr int kMessage = 44;

}  // namespace

void BuildMenuScene(platform::Scene& scene, Game& game) {
    // Creation order matters: the texts, then the profile, before the menu shows them.
    auto& texts = scene.Add<LManager>(game);
    scene.Add<APlayer>(game);
    auto& menu = scene.Add<MenuControls>(game);

    UiObject& root = scene.root;
    root.rect = {0, 0, 1080, 1920};
    root.background = {18, 14, 22, 255};

    UiObject& title = Label(root, "Title", {0, 760, 1000, 180}, 120);
    title.text = "Drevan";
    title.textColor = {230, 220, 200, 255};

    // The name: caption, field (placeholder: the current name) and the rename button.
    menu.TextItems[1] = &Label(root, "NameCaption", {0, 590, 900, 70}, 44);
    UiObject& field = root.AddChild("NameField");
    field.rect = {0, 490, 960, 100};
    field.background = kFieldColor;
    field.fontSize = 40;
    field.isInputField = true;
    field.characterLimit = 32;
    menu.NameField = &field;
    UiObject& rename = Button(root, "SetNameButton", {0, 360, 640, 100}, kButtonColor, "SetNameText", 40);
    menu.TextItems[2] = rename.children()[0].get();
    rename.onClick.push_back([&menu] { menu.SetNewName(); });

    menu.ZloPoints = &Counter(root, "ZloPoints", -330, "icon-evil", {255, 186, 0, 255});  // as in the game
    menu.DeathCount = &Counter(root, "DeathCount", 0, "icon-deaths");
    menu.NotesCount = &Counter(root, "NotesCount", 330, "icon-notes");

    // The overview: two rows of five floors, the current block of ten.
    UiObject& overview = root.AddChild("StageTypePanel");
    overview.rect = {0, -120, 1040, 480};
    overview.background = {28, 24, 34, 255};
    for (int p = 0; p < 10; ++p) {
        UiObject& cell = overview.AddChild("StageCell" + std::to_string(p));
        cell.rect = {-400.0f + 200.0f * (p % kCellsPerRow), p < kCellsPerRow ? 110.0f : -130.0f, 140, 140};
        UiObject& label = Label(cell, "StageLabel" + std::to_string(p), {0, -95, 196, 44}, 28);
        label.text = "???";
        label.textColor = kCellLabelColor;
    }
    menu.StageTypePanel = &overview;
    for (int t = 0; t <= 10; ++t) menu.STSprites[t] = "stage-" + std::to_string(t);
    menu.STSprites[11] = "stage-unreached";

    UiObject& play = Button(root, "PlayButton", {0, -500, 560, 150}, kPlayColor, "PlayText", 64);
    menu.TextItems[0] = play.children()[0].get();
    play.onClick.push_back([&menu] { menu.PlayPressed(); });

    // Each language's button carries its own name, so it reads the same in both languages.
    UiObject& english = Button(root, "EnglishButton", {-200, -670, 340, 100}, kButtonColor, "EnglishText", 40);
    english.children()[0]->text = "English";
    english.onClick.push_back([&texts, &menu] {
        texts.ChangeLang(0);
        menu.SetLanguageUI();
    });
    UiObject& russian = Button(root, "RussianButton", {200, -670, 340, 100}, kButtonColor, "RussianText", 40);
    russian.children()[0]->text = "Русский";
    russian.onClick.push_back([&texts, &menu] {
        texts.ChangeLang(1);
        menu.SetLanguageUI();
    });

    UiObject& message = Button(root, "MessageButton", {-410, -840, 130, 130}, kButtonColor, "MessageText", 72);
    menu.TextItems[4] = message.children()[0].get();
    menu.TextItems[4]->text = "!";
    message.onClick.push_back([&menu] { menu.ImportantMessage(); });

    UiObject& exit = Button(root, "ExitButton", {0, -840, 400, 120}, kButtonColor, "ExitText", 48);
    menu.ExitText = exit.children()[0].get();
    exit.onClick.push_back([&menu] { menu.ExitPressed(); });

    UiObject& chat = root.AddChild("ChatButton");
    chat.rect = {410, -840, 130, 130};
    chat.background = kButtonColor;
    chat.sprite = "icon-chat";
    chat.activeSelf = std::string(settings::kChatInviteLink) != "";
    chat.onClick.push_back([&menu] { menu.DiscOpen(); });

    // The important message, in both languages at once; pressing it closes it again.
    UiObject& msg = root.AddChild("Msg");
    msg.rect = {0, 0, 960, 760};
    msg.background = {12, 10, 16, 240};
    msg.raycastTarget = true;
    msg.activeSelf = false;
    menu.TextItems[3] = &Label(msg, "MsgText", {0, 0, 880, 680}, 36);
    menu.TextItems[3]->text =
        LManager::Text("en_US", "DText", kMessage) + "\n\n" + LManager::Text("ru_RU", "DText", kMessage);
    msg.onClick.push_back([&menu] { menu.ImportantMessage(); });
    menu.Msg = &msg;
}
