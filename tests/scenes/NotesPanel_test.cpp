// The notes panel in the game screen: opened by its button, closed by Escape, with room
// for the longest note in both languages.
#include <algorithm>
#include <string>

#include "app/KeyBindings.h"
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

TEST_F(NotesPanel, ReadIsOfferedOnlyWithANoteFoundAndLeavesNoGapWhenItIsNot) {
    StartRun();
    EXPECT_FALSE(h.Object("NotesButton").ActiveInHierarchy());
    EXPECT_FALSE(h.Press("NotesButton"));
    // Its neighbours close up about the row's middle, in both orientations.
    testing_support::ForEachWindow(h.Scene(), [&] {
        h.Frame(0);
        const Box shop = WorldBox(h.Object("ShopButton")), info = WorldBox(h.Object("InfoButton"));
        const Box row = WorldBox(h.Object("PanelButtons"));
        EXPECT_FALSE(Overlap(shop, info));
        EXPECT_LE(info.left - shop.right, 20);
        EXPECT_FLOAT_EQ((shop.left + info.right) / 2, (row.left + row.right) / 2);
    });
    h.Script().Int(0);
    Get<NotesScript>().OpenNewNote();
    h.Frame(0);
    EXPECT_TRUE(h.Object("NotesButton").ActiveInHierarchy());
    EXPECT_FALSE(Overlap(WorldBox(h.Object("ShopButton")), WorldBox(h.Object("NotesButton"))));
    EXPECT_FALSE(Overlap(WorldBox(h.Object("NotesButton")), WorldBox(h.Object("InfoButton"))));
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

TEST_F(NotesPanel, TheKeysTurnToTheNextNoteInEveryWindow) {
    G().profile.MyDrevanNotes[0] = 3;
    G().profile.MyDrevanNotes[1] = 5;
    StartRun();
    h.Object("TutorialPanel").activeSelf = false;
    platform::UiObject& root = h.Scene().root;
    testing_support::ForEachWindow(h.Scene(), [&] {
        Get<NotesScript>().SNote = 0;
        ASSERT_TRUE(h.Press("NotesButton"));
        KeyBindings keys;
        platform::PointerInput input;
        for (int i = 0; i < 20 && !(keys.Focused(root) && keys.Focused(root)->name == "NotesNext"); ++i)
            keys.Press(root, Key::Tab, input);
        ASSERT_TRUE(keys.Focused(root));
        ASSERT_EQ(keys.Focused(root)->name, "NotesNext");
        ASSERT_TRUE(keys.Press(root, Key::Enter, input));
        EXPECT_EQ(h.Object("NotesText").text, G().texts.NotesText[4]);
        ASSERT_TRUE(h.Press("NotesClose"));
    });
}

TEST_F(NotesPanel, EveryNoteFitsItsPageBesideTheIllustrationAndButtons) {
    StartRun();
    const platform::UiObject& text = h.Object("NotesText");
    testing_support::ForEachWindow(h.Scene(), [&] {
        const Box page = WorldBox(text);
        const Box panel = WorldBox(h.Object("NotesPanel"));
        EXPECT_GE(page.left, panel.left);
        EXPECT_LE(page.right, panel.right);
        EXPECT_GE(page.bottom, panel.bottom);
        EXPECT_LE(page.top, panel.top);
        for (const char* other : {"NotesImage", "NotesClose", "NotesPrev", "NotesNext"})
            EXPECT_FALSE(Overlap(page, WorldBox(h.Object(other)))) << other;
        EXPECT_FALSE(Overlap(WorldBox(h.Object("NotesImage")), WorldBox(h.Object("NotesClose"))));
        EXPECT_FALSE(Overlap(WorldBox(h.Object("NotesPrev")), WorldBox(h.Object("NotesNext"))));

        for (const char* language : {"en_US", "ru_RU"}) {
            SCOPED_TRACE(language);
            LManager lm(G());
            lm.CLanguage = language;
            lm.LLText();
            for (const std::string& note : G().texts.NotesText)
                EXPECT_LE(WrappedHeight(note, text.fontSize, text.rect.w), text.rect.h) << note;
        }
    });
}

}  // namespace
