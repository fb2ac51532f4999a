#include "scenes/NotesPanel.h"

#include <string>

#include "game/SceneContext.h"
#include "platform/Scene.h"
#include "platform/UiObject.h"
#include "shell/NotesScript.h"

namespace {

using platform::Color;
using platform::UiObject;
using enum scenes::Kind;
using enum platform::TextAlign;

constexpr Color kPageButtonColor{60, 52, 44, 255};

// clang-format off
const scenes::Row kLayout[] = {
    {.name = "NotesPanel", .rect = {0, 60, 1040, 1500}, .background = {30, 26, 22, 255}, .shown = false,
        .raycastTarget = true},
    {.name = "NotesClose", .parent = "NotesPanel", .rect = {450, 680, 110, 110}, .background = {90, 30, 40, 255},
        .text = "X", .fontSize = 56},
    // The illustration above the page, for the four notes that have one.
    {.name = "NotesImage", .parent = "NotesPanel", .kind = Picture, .rect = {0, 540, 280, 280}, .shown = false},
    // The page: room for the longest note in either language, with the illustration shown.
    {.name = "NotesText", .parent = "NotesPanel", .kind = Label, .rect = {0, -50, 960, 900}, .fontSize = 46,
        .align = Left, .textColor = {232, 220, 192, 255}},
    {.name = "NotesHint", .parent = "NotesPanel", .kind = Label, .rect = {0, 0, 900, 300}, .fontSize = 44,
        .textColor = {232, 220, 192, 255}, .shown = false},
    {.name = "NotesPrev", .parent = "NotesPanel", .rect = {-330, -630, 240, 110}, .background = kPageButtonColor,
        .text = "<", .fontSize = 56, .shown = false},
    {.name = "NotesNext", .parent = "NotesPanel", .rect = {330, -630, 240, 110}, .background = kPageButtonColor,
        .text = ">", .fontSize = 56, .shown = false},
};
// clang-format on

}  // namespace

std::span<const scenes::Row> NotesLayout() { return kLayout; }

NotesScript& WireNotesPanel(SceneContext& c) {
    UiObject& root = c.scene.root;
    UiObject& openButton = c.Object("NotesButton");
    UiObject& panel = scenes::Object(root, "NotesPanel");
    auto object = [&panel](const std::string& name) -> UiObject& { return scenes::Object(panel, name); };

    NotesScript& NS = c.Add<NotesScript>();
    NS.Panel = &panel;
    NS.Text1 = &object("NotesText");
    NS.Img1 = &object("NotesImage");
    NS.PrevButton = &object("NotesPrev");
    NS.NextButton = &object("NotesNext");
    NS.ReadButton = &openButton;
    NS.NotesImages = {"note-5", "note-6", "note-8", "note-10"};

    object("NotesClose").onClick.push_back([&panel] { panel.activeSelf = false; });
    NS.PrevButton->onClick.push_back([&NS] { NS.PrevNote(); });
    NS.NextButton->onClick.push_back([&NS] { NS.NextNote(); });
    openButton.onClick.push_back([&NS] { NS.OpenMyDrevanNotes(); });
    return NS;
}
