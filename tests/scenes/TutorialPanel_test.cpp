// The guide's panel in the game screen: over every other panel, taking the presses meant
// for what lies under it, with room for the longest page in both languages.
#include <string>

#include "platform/PointerInput.h"
#include "run/RunFixture.h"
#include "support/Layout.h"

namespace {

using testing_support::Box;
using testing_support::Overlap;
using testing_support::WorldBox;
using testing_support::WrappedHeight;

class TutorialPanel : public RunFixture {
protected:
    platform::UiObject* HitAt(const std::string& name) {
        float x, y;
        h.Object(name).WorldCenter(x, y);
        return platform::HitTest(h.Scene().root, x, y);
    }
};

TEST_F(TutorialPanel, LiesOverTheOpenPanelsAndTakesTheirPresses) {
    StartRun();
    ASSERT_TRUE(h.Object("TutorialPanel").ActiveInHierarchy());
    h.Object("InventoryPanel").activeSelf = true;
    for (const char* under : {"InventoryClose", "InventoryButton", "Button1", "CFloor"})
        EXPECT_EQ(HitAt(under), &h.Object("TutorialPanel")) << under;
    EXPECT_EQ(HitAt("TutorialNext"), &h.Object("TutorialNext"));

    // Once its chapter is read, the screen under it takes presses again.
    for (int i = 0; i < 8; ++i) h.Press("TutorialNext");
    EXPECT_EQ(HitAt("InventoryClose"), &h.Object("InventoryClose"));
}

TEST_F(TutorialPanel, TheDeathPanelCoversIt) {
    StartRun();
    h.Object("DPanel").activeSelf = true;
    EXPECT_NE(HitAt("TutorialNext"), &h.Object("TutorialNext"));
}

TEST_F(TutorialPanel, EveryPageFitsBesideThePageButton) {
    StartRun();
    const platform::UiObject& text = h.Object("TutorialText");
    const Box page = WorldBox(text);
    const Box box = WorldBox(h.Object("TutorialBox"));
    const Box screen = WorldBox(h.Object("TutorialPanel"));
    EXPECT_GE(page.left, box.left);
    EXPECT_LE(page.right, box.right);
    EXPECT_GE(page.bottom, box.bottom);
    EXPECT_LE(page.top, box.top);
    EXPECT_GE(box.bottom, screen.bottom);
    EXPECT_GE(box.left, screen.left);
    EXPECT_LE(box.right, screen.right);
    EXPECT_FALSE(Overlap(page, WorldBox(h.Object("TutorialNext"))));
    EXPECT_FALSE(Overlap(box, WorldBox(h.Object("ChoiceArea")))) << "the ways stay in sight";

    for (const char* language : {"en_US", "ru_RU"}) {
        SCOPED_TRACE(language);
        LManager lm(G());
        lm.CLanguage = language;
        lm.LLText();
        // Upright, and on a window's side with larger text.
        auto check = [&] {
            for (const std::string& p : G().texts.TutorialText)
                EXPECT_LE(WrappedHeight(p, text.fontSize, text.rect.w), text.rect.h) << p;
        };
        check();
        testing_support::ForEachWindow(h.Scene(), check);
    }
}

}  // namespace
