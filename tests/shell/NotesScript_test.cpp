// The hero's notes: found once, shown again, paged in the order found.
#include <gtest/gtest.h>

#include <string>

#include "game/SceneContext.h"
#include "platform/Scene.h"
#include "platform/UiObject.h"
#include "scenes/NotesPanel.h"
#include "shell/LManager.h"
#include "shell/NotesScript.h"
#include "support/Harness.h"

namespace {

class NotesScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        LManager texts(h.GameContext());
        texts.CLanguage = "en_US";
        texts.LLText();
        h.Load("Notes", [this](platform::Scene& scene, Game& game) {
            scene.root.AddChild("NotesButton");
            scenes::Build(scene.root, NotesLayout());
            SceneContext c(game, scene);
            NS = &WireNotesPanel(c);
        });
    }

    // Finds note `note` (1..10) by the draw.
    void Find(int note) {
        h.Script().Int(note - 1);
        NS->OpenNewNote();
        EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    }

    // The note the panel shows, by its text; 0 for an empty page.
    int Shown() {
        const std::string& text = h.Object("NotesText").text;
        for (int k = 0; k < NotesScript::kNotes; ++k)
            if (text == h.GameContext().texts.NotesText[k]) return k + 1;
        EXPECT_EQ(text, "");
        return 0;
    }
    bool Shows(const char* name) { return h.Object(name).ActiveInHierarchy(); }
    ProfileState& Profile() { return h.GameContext().profile; }

    testing_support::Harness h{{.scripted = true, .seed = 1, .dataDir = {}}};
    NotesScript* NS = nullptr;
};

TEST_F(NotesScriptTest, ReaderWithNoNoteFoundIsNotOfferedAndShowsAnEmptyPageWithoutPaging) {
    EXPECT_FALSE(Shows("NotesButton"));
    EXPECT_FALSE(h.Press("NotesButton"));
    EXPECT_FALSE(Shows("NotesPanel"));
    NS->OpenMyDrevanNotes();
    EXPECT_TRUE(Shows("NotesPanel"));
    EXPECT_EQ(Shown(), 0);
    EXPECT_FALSE(Shows("NotesImage"));
    EXPECT_FALSE(Shows("NotesPrev"));
    EXPECT_FALSE(Shows("NotesNext"));
    ASSERT_TRUE(h.Press("NotesClose"));
    EXPECT_FALSE(Shows("NotesPanel"));
}

TEST_F(NotesScriptTest, FoundNoteIsRecordedOnceAndShownEachTime) {
    Find(7);
    EXPECT_TRUE(Shows("NotesPanel"));
    EXPECT_TRUE(Shows("NotesButton"));
    EXPECT_EQ(Shown(), 7);
    Find(2);
    Find(7);  // found again: shown, not recorded again
    EXPECT_EQ(Shown(), 7);
    EXPECT_EQ(Profile().MyDrevanNotes, (std::array<int32_t, 10>{7, 2}));
    EXPECT_EQ(Profile().DrevanNotes, (std::array<bool, 10>{false, true, false, false, false, false, true}));
    EXPECT_EQ(NS->MNote, Profile().MyDrevanNotes);
    // Finding writes nothing: the next save of the run does.
    EXPECT_EQ(Profile().Pdata.MyDrevanNotes, (std::array<int32_t, 10>{}));
}

TEST_F(NotesScriptTest, ListWithNoRoomLeftStillMarksTheNoteFound) {
    Profile().MyDrevanNotes = {1, 2, 3, 5, 6, 7, 8, 9, 10, 10};
    Find(4);
    EXPECT_TRUE(Profile().DrevanNotes[3]);
    EXPECT_EQ(Profile().MyDrevanNotes, (std::array<int32_t, 10>{1, 2, 3, 5, 6, 7, 8, 9, 10, 10}));
    EXPECT_EQ(Shown(), 4);
}

TEST_F(NotesScriptTest, ReaderPagesInTheOrderFound) {
    for (int note : {7, 2, 9}) Find(note);
    h.Object("NotesPanel").activeSelf = false;
    ASSERT_TRUE(h.Press("NotesButton"));
    EXPECT_EQ(Shown(), 7);
    EXPECT_FALSE(Shows("NotesPrev"));
    EXPECT_TRUE(Shows("NotesNext"));
    ASSERT_TRUE(h.Press("NotesNext"));
    EXPECT_EQ(Shown(), 2);
    EXPECT_TRUE(Shows("NotesPrev"));
    EXPECT_TRUE(Shows("NotesNext"));
    ASSERT_TRUE(h.Press("NotesNext"));
    EXPECT_EQ(Shown(), 9);
    EXPECT_TRUE(Shows("NotesPrev"));
    EXPECT_FALSE(Shows("NotesNext"));
    ASSERT_TRUE(h.Press("NotesPrev"));
    EXPECT_EQ(Shown(), 2);
    // The reader opens again where it was left.
    ASSERT_TRUE(h.Press("NotesClose"));
    ASSERT_TRUE(h.Press("NotesButton"));
    EXPECT_EQ(Shown(), 2);
    EXPECT_EQ(NS->SNote, 1);
}

TEST_F(NotesScriptTest, FourNotesHaveTheirIllustrations) {
    const char* pictures[] = {"", "", "", "", "note-5", "note-6", "", "note-8", "", "note-10"};
    for (int id = 1; id <= NotesScript::kNotes; ++id) {
        SCOPED_TRACE(id);
        NS->OpenNote(id);
        EXPECT_EQ(Shown(), id);
        const std::string picture = pictures[id - 1];
        EXPECT_EQ(Shows("NotesImage"), !picture.empty());
        if (!picture.empty()) {
            EXPECT_EQ(h.Object("NotesImage").sprite, picture);
        }
    }
    for (int id : {0, 11}) {
        NS->OpenNote(id);
        EXPECT_EQ(Shown(), 0);
        EXPECT_FALSE(Shows("NotesImage"));
    }
}

}  // namespace
