// The "Menu" scene: its components, its layout and its labels in both languages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SaveNotice.h"
#include "drevan_settings.h"
#include "game/TextIds.h"
#include "persistence/APlayer.h"
#include "platform/Scene.h"
#include "platform/UiObject.h"
#include "shell/LManager.h"
#include "shell/MenuControls.h"
#include "support/Harness.h"
#include "support/Layout.h"

namespace {

using testing_support::Box;
using testing_support::Harness;
using testing_support::Overlap;
using testing_support::TextWidth;
using testing_support::WorldBox;

void StartMenu(Harness& h, const std::string& language) {
    h.Engine().prefs.SetString("Language", language);
    h.LoadGameScene("Menu");
}

}  // namespace

TEST(MenuScene, TextsAndProfileStartBeforeTheMenu) {
    Harness h;
    StartMenu(h, "en_US");
    const auto& components = h.Scene().Components();
    ASSERT_EQ(components.size(), 4u);
    EXPECT_NE(dynamic_cast<LManager*>(components[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<APlayer*>(components[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<MenuControls*>(components[2].get()), nullptr);
    EXPECT_NE(dynamic_cast<SaveNotice*>(components[3].get()), nullptr);
    EXPECT_EQ(h.Object("NameField").placeholder, "Drevan");
    EXPECT_EQ(h.Object("NameField").characterLimit, 32);
    EXPECT_EQ(h.Object("ChatButton").activeSelf, std::string(settings::kChatInviteLink) != "");
}

TEST(MenuScene, SectionsLieOnTheCanvasWithoutOverlapping) {
    Harness h;
    StartMenu(h, "en_US");
    std::vector<const platform::UiObject*> shown;
    for (const auto& child : h.Scene().root.children())
        if (child->activeSelf) shown.push_back(child.get());
    testing_support::ForEachWindow(h.Scene(), [&] {
        const Box canvas = testing_support::CanvasBox(h.Scene().root);
        for (size_t i = 0; i < shown.size(); ++i) {
            const Box a = WorldBox(*shown[i]);
            EXPECT_TRUE(testing_support::Inside(a, canvas)) << shown[i]->name;
            for (size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(Overlap(a, WorldBox(*shown[j]))) << shown[i]->name << " and " << shown[j]->name;
        }
    });
}

TEST(MenuScene, EveryLabelHoldsItsLongestTextInBothLanguages) {
    for (const std::string language : {"en_US", "ru_RU"}) {
        SCOPED_TRACE(language);
        Harness h;
        StartMenu(h, language);
        const auto& t = h.GameContext().texts;
        const struct {
            const char* object;
            std::string longest;
        } labels[] = {
            {"PlayText", t.DText[text::kPlayCaption]},
            {"NameCaption", t.DText[38]},
            {"SetNameText", t.DText[39]},
            {"ExitText", t.DText[text::kExitCaption]},
            {"ZloPoints", "-123456789"},
            {"DeathCount", "123456789"},
            {"NotesCount", "10/10"},
            {"EnglishText", "English"},
            {"RussianText", "Русский"},
            {"NameField", std::string(32, 'W')},
            {"NameSaved", t.UiText[text::kNameSaved]},
            {"MsgClose", "X"},
        };
        testing_support::ForEachWindow(h.Scene(), [&] {
            for (const auto& l : labels) {
                SCOPED_TRACE(l.object);
                const platform::UiObject& o = h.Object(l.object);
                EXPECT_FALSE(l.longest.empty());
                EXPECT_LE(TextWidth(l.longest, o.fontSize), o.rect.w) << l.longest;
                EXPECT_LE(o.fontSize * 1.2f, o.rect.h);
            }
        });
        // A floor's label, the word over the number, inside the overview and clear of the
        // cells below it.
        // Upright, and on a window's side with larger text.
        auto floors = [&] {
            const Box overview = WorldBox(h.Object("StageTypePanel"));
            for (int i = 0; i < 10; ++i) {
                const platform::UiObject& label = h.Object("StageLabel" + std::to_string(i));
                testing_support::ExpectFits(label, t.PAText[text::kFloorLabel] + "100");
                EXPECT_TRUE(testing_support::Inside(WorldBox(label), overview)) << i;
                for (int j = 0; j < 10; ++j)
                    EXPECT_FALSE(Overlap(WorldBox(label), WorldBox(h.Object("StageCell" + std::to_string(j)))))
                        << i << j;
            }
        };
        floors();
        testing_support::ForEachWindow(h.Scene(), floors);
        // The message, both languages at once, clear of its close button.
        ASSERT_TRUE(h.Press("MessageButton"));
        const std::string& message = h.Object("MsgText").text;
        EXPECT_NE(message.find("\n\n"), std::string::npos);
        EXPECT_NE(message.find("\xD0"), std::string::npos) << "no Russian in " << message;
        EXPECT_GT(message.find("\xD0"), message.find("\n\n")) << "the Russian follows the English";
        testing_support::ExpectFits(h.Object("MsgText"), message);
        EXPECT_FALSE(Overlap(WorldBox(h.Object("MsgText")), WorldBox(h.Object("MsgClose"))));
    }
}

TEST(MenuScene, TheMessageAndTheSettingsAreOpaqueAndClose) {
    Harness h;
    StartMenu(h, "en_US");
    for (const auto& [panel, close] : {std::pair{"Msg", "MsgClose"}, {"SettingsPanel", "SettingsClose"}}) {
        SCOPED_TRACE(panel);
        platform::UiObject& p = h.Object(panel);
        EXPECT_EQ(p.background.a, 255);
        p.activeSelf = true;
        ASSERT_TRUE(h.Press(close));
        EXPECT_FALSE(p.activeSelf);
    }
}
