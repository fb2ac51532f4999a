#include "shell/MenuControls.h"

#include <algorithm>

#include "drevan_settings.h"
#include "game/Game.h"
#include "game/SceneContext.h"
#include "game/TextIds.h"
#include "persistence/APlayer.h"
#include "platform/NumberFormat.h"
#include "platform/UiObject.h"

namespace {

constexpr platform::Color kWhite{255, 255, 255, 255};

}  // namespace

MenuControls::MenuControls(SceneContext& c) : game_(c.game) {}

void MenuControls::Connect(const SceneContext& c) {
    TextItems[0] = &c.Object("PlayText");
    TextItems[1] = &c.Object("NameCaption");
    TextItems[2] = &c.Object("SetNameText");
    TextItems[3] = &c.Object("MsgText");
    TextItems[4] = &c.Object("MessageText");
    NameField = &c.Object("NameField");
    ZloPoints = &c.Object("ZloPoints");
    DeathCount = &c.Object("DeathCount");
    NotesCount = &c.Object("NotesCount");
    StageTypePanel = &c.Object("StageTypePanel");
    ExitText = &c.Object("ExitText");
    Msg = &c.Object("Msg");
    NameSaved = &c.Object("NameSaved");
    for (int t = 0; t < stage::kTypes; ++t) STSprites[t] = "stage-" + std::to_string(t);
    STSprites[stage::kTypes] = "stage-unreached";
}

void MenuControls::Start() {
    const ProfileState& p = game_.profile;
    // A name from elsewhere may be any length: only what a name can hold is drawn.
    NameField->placeholder = platform::Utf8Clipped(p.Pname, NameField->characterLimit);
    ZloPoints->text = platform::FormatWhole(p.Zlo);
    DeathCount->text = std::to_string(p.DCount);
    LoadNotesCount();
    SetStageTypes();
    SetLanguageUI();
}

void MenuControls::PlayPressed() { game_.engine.scenes.LoadScene("Game"); }

void MenuControls::ExitPressed() {
    game_.engine.Quit();
    game_.engine.log.Log("Exit pressed!");
}

void MenuControls::ImportantMessage() { Msg->activeSelf = !Msg->activeSelf; }

void MenuControls::DiscOpen() {
    const std::string link = settings::kChatInviteLink;
    if (link.empty()) return;  // no group configured: the button is hidden anyway
    if (!game_.engine.links->Open(link)) game_.engine.log.Log("Could not open the chat link");
}

void MenuControls::SetNewName() {
    ProfileState& p = game_.profile;
    p.Pname = NameField->text;
    NameField->placeholder = platform::Utf8Clipped(p.Pname, NameField->characterLimit);
    NameField->text = "";
    APlayer::SaveYourData(game_);
    NameSaved->text = game_.texts.UiText[text::kNameSaved];
    NameSaved->activeSelf = true;
    // A later name restarts the moment: only the newest confirmation hides it.
    const unsigned long confirmation = ++nameConfirmations_;
    game_.engine.Invoke(kNameSavedSeconds, [this, confirmation] {
        if (confirmation == nameConfirmations_) NameSaved->activeSelf = false;
    });
}

void MenuControls::SetStageTypes() {
    const ProfileState& p = game_.profile;
    const int32_t blockStart = p.CStage / 10 * 10;
    const auto& cells = StageTypePanel->children();
    for (int32_t pos = 0; pos < 10; ++pos) {
        const int32_t f = blockStart + pos;
        platform::UiObject& cell = *cells[pos];
        platform::UiObject& label = *cell.children()[0];
        if (p.StageObs[f]) {
            cell.sprite = STSprites[p.StageType[f]];
            label.text = game_.texts.PAText[text::kFloorLabel] + std::to_string(f + 1);
        } else {
            cell.sprite = STSprites[stage::kTypes];
        }
        game_.engine.log.Log(std::to_string(pos) + " || " + std::to_string(p.StageType[f]));
    }
    cells[p.CStage % 10]->children()[0]->textColor = kWhite;
}

void MenuControls::LoadNotesCount() {
    const auto& notes = game_.profile.MyDrevanNotes;
    const auto found = std::count_if(notes.begin(), notes.end(), [](int32_t n) { return n != 0; });
    NotesCount->text = std::to_string(found) + "/10";
}

void MenuControls::SetLanguageUI() {
    const auto& d = game_.texts.DText;
    TextItems[0]->text = d[text::kPlayCaption];
    TextItems[1]->text = d[text::kNameLabel];
    TextItems[2]->text = d[text::kSetNewName];
    // The Exit caption has its text in the tables too, so it follows the language as well.
    ExitText->text = d[text::kExitCaption];
}
