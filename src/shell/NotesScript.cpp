#include "shell/NotesScript.h"

#include <algorithm>

#include "game/Game.h"
#include "game/SceneContext.h"
#include "platform/UiObject.h"

namespace {

// The illustration of a note, as an index into NotesImages; -1 for a note without one.
int Illustration(int id) {
    switch (id) {
        case 5: return 0;
        case 6: return 1;
        case 8: return 2;
        case 10: return 3;
        default: return -1;
    }
}

}  // namespace

NotesScript::NotesScript(SceneContext& c) : game_(c.game) { c.NS = this; }

void NotesScript::Start() { ReadButton->activeSelf = game_.profile.MyDrevanNotes[0] != 0; }

void NotesScript::OpenNewNote() {
    ProfileState& profile = game_.profile;
    const int a = game_.engine.random().Range(0, kNotes);
    // A note is recorded once; found again, it is only shown. The next save writes it.
    if (!profile.DrevanNotes[a]) {
        profile.DrevanNotes[a] = true;
        auto free = std::find(profile.MyDrevanNotes.begin(), profile.MyDrevanNotes.end(), 0);
        if (free != profile.MyDrevanNotes.end()) *free = a + 1;
    }
    ReadButton->activeSelf = true;
    OpenNote(a + 1);
}

void NotesScript::OpenNote(int id) {
    Text1->text = "";
    Img1->activeSelf = false;
    Panel->activeSelf = true;
    if (id >= 1 && id <= kNotes) {
        Text1->text = game_.texts.NotesText[text::kNote[id - 1]];
        if (const int picture = Illustration(id); picture >= 0) {
            Img1->sprite = NotesImages[picture];
            Img1->activeSelf = true;
        }
    }
    MNote = game_.profile.MyDrevanNotes;
}

void NotesScript::OpenMyDrevanNotes() {
    const auto& found = game_.profile.MyDrevanNotes;
    const auto count =
        static_cast<int32_t>(std::count_if(found.begin(), found.end(), [](int32_t n) { return n != 0; }));
    PrevButton->activeSelf = SNote > 0;
    NextButton->activeSelf = SNote < count - 1;
    OpenNote(found[SNote]);
}

void NotesScript::NextNote() {
    ++SNote;
    OpenMyDrevanNotes();
}

void NotesScript::PrevNote() {
    --SNote;
    OpenMyDrevanNotes();
}
