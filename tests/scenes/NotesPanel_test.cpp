// The notes panel in the game screen: opened by its button, closed by Escape, with room
// for the longest note in both languages.
#include <algorithm>
#include <string>

#include "platform/PointerInput.h"
#include "run/RunFixture.h"
#include "shell/NotesScript.h"
#include "support/Layout.h"

namespace {

using testing_support::Box;
using testing_support::Overlap;
using testing_support::WorldBox;
using testing_support::WrappedHeight;

class NotesPanel : public RunFixture {};

TEST_F(NotesPanel, ReadIsOfferedOnlyWithANoteFound) {
    StartRun();
    EXPECT_FALSE(h.Object("NotesButton").ActiveInHierarchy());
    EXPECT_FALSE(h.Press("NotesButton"));
}

TEST_F(NotesPanel, OpensFromTheReadButtonAndClosesWithEscape) {
    G().profile.MyDrevanNotes[0] = 3;
    StartRun();
    EXPECT_EQ(h.Object("NotesButtonText").text, "Read");
    platform::UiObject& panel = h.Object("NotesPanel");
    EXPECT_FALSE(panel.ActiveInHierarchy());
    ASSERT_TRUE(h.Press("NotesButton"));
    EXPECT_TRUE(panel.ActiveInHierarchy());
    EXPECT_EQ(h.Object("NotesText").text, G().texts.NotesText[2]);
    // Escape leaves a panel under the guide's page open; the opening page is put away.
    h.Object("TutorialPanel").activeSelf = false;
    platform::PointerInput input;
    input.Escape(h.Scene().root);
    EXPECT_FALSE(panel.ActiveInHierarchy());
}

TEST_F(NotesPanel, EveryNoteFitsItsPageBesideTheIllustrationAndButtons) {
    StartRun();
    const platform::UiObject& text = h.Object("NotesText");
    const Box page = WorldBox(text);
    const Box panel = WorldBox(h.Object("NotesPanel"));
    EXPECT_GE(page.left, panel.left);
    EXPECT_LE(page.right, panel.right);
    EXPECT_GE(page.bottom, panel.bottom);
    EXPECT_LE(page.top, panel.top);
    for (const char* other : {"NotesImage", "NotesClose", "NotesPrev", "NotesNext"})
        EXPECT_FALSE(Overlap(page, WorldBox(h.Object(other)))) << other;
    EXPECT_FALSE(Overlap(WorldBox(h.Object("NotesImage")), WorldBox(h.Object("NotesClose"))));

    for (const char* language : {"en_US", "ru_RU"}) {
        SCOPED_TRACE(language);
        LManager lm(G());
        lm.CLanguage = language;
        lm.LLText();
        for (const std::string& note : G().texts.NotesText)
            EXPECT_LE(WrappedHeight(note, text.fontSize, text.rect.w), text.rect.h) << note;
    }
}

}  // namespace
