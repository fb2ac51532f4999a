// An empty techniques page and an empty notes reader say why they are empty, and say
// nothing once there is something to show.
#include "game/Game.h"
#include "growth/Techniques.h"
#include "run/RunFixture.h"
#include "shell/NotesScript.h"

class EmptyPagesTest : public RunFixture {
protected:
    void SetUp() override { StartRun(); }
};

TEST_F(EmptyPagesTest, TheHintsShowUntilThereIsSomethingToRead) {
    const platform::UiObject& techniques = h.Object("TechniquesHint");
    const platform::UiObject& notes = h.Object("NotesHint");
    h.Press("NotesButton");
    h.Frame(0.016f);
    EXPECT_TRUE(techniques.activeSelf);
    EXPECT_TRUE(notes.activeSelf);
    EXPECT_FALSE(techniques.text.empty());
    EXPECT_FALSE(notes.text.empty());

    Tech->MyTec[3][0] = true;
    Tech->UpdatePlayerAbilities();
    h.GameContext().profile.MyDrevanNotes[0] = 2;
    Get<NotesScript>().OpenMyDrevanNotes();
    h.Frame(0.016f);
    EXPECT_FALSE(techniques.activeSelf);
    EXPECT_FALSE(notes.activeSelf);
}
