// The character screen as the player meets it: stars bought with knowledge, the pages, the
// descriptions and the information panel.
#include <string>

#include "platform/PointerInput.h"
#include "run/RunFixture.h"
#include "shell/LManager.h"
#include "support/Layout.h"

namespace {

class CharacterScreen : public RunFixture {
protected:
    void SetUp() override {
        StartRun();
        ASSERT_TRUE(h.Press("CharacterButton"));
    }
    platform::UiObject& Star(int skill, int k) {
        return h.Object("SkillWindow" + std::to_string(skill) + "Star" + std::to_string(k));
    }
    void Learn(int skill) {
        PS->Skill(skill) = 0;
        PS->SkillWindows[skill]->activeSelf = true;
    }
    const TextTables& T() { return G().texts; }
};

TEST_F(CharacterScreen, KnowledgeShownRoundedCannotBuyWhatItLacks) {
    Learn(skill::kIntuition);
    PP->Exp = 10;
    ASSERT_TRUE(h.Press("PlusButton1"));
    EXPECT_EQ(PS->Intuition, 1);
    EXPECT_TRUE(Star(skill::kIntuition, 0).activeSelf);
    EXPECT_FLOAT_EQ(PP->Exp, 9);
    EXPECT_EQ(PP->ExpText->text, "9");
    PP->Exp += 0.6f;
    ASSERT_TRUE(h.Press("PlusButton1"));
    EXPECT_EQ(PS->Intuition, 1) << "9.6 buys no star of cost 10";
    EXPECT_FALSE(Star(skill::kIntuition, 1).activeSelf);
    EXPECT_EQ(h.Object("CharacterKnowledge").text, "Knowledge: 10");
    EXPECT_EQ(PP->ExpText->text, "10");
}

TEST_F(CharacterScreen, StarsComeInOrderAndTheFifthRetiresTheButton) {
    Learn(skill::kGreed);
    PP->Exp = 11111;
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(PS->Greed, k);
        ASSERT_TRUE(h.Press("PlusButton3"));
        for (int j = 0; j < 5; ++j) EXPECT_EQ(Star(skill::kGreed, j).activeSelf, j <= k);
    }
    EXPECT_EQ(PS->Greed, 5);
    EXPECT_FLOAT_EQ(PP->Exp, 0);
    EXPECT_FALSE(h.Object("PlusButton3").activeSelf);
    EXPECT_EQ(PS->SkillWindows[skill::kGreed]->spriteColor, (platform::Color{255, 0, 0, 255}));
    EXPECT_FALSE(h.Press("PlusButton3"));
}

// A skill the card game locked keeps its stars: taught again, it jumps to its next star.
TEST_F(CharacterScreen, ThePurchaseReadsTheStarsNotTheGrade) {
    Learn(skill::kVanity);
    PP->Exp = 11;
    h.Press("PlusButton9");
    h.Press("PlusButton9");
    PS->Vanity = 0;
    PP->Exp = 100;
    h.Press("PlusButton9");
    EXPECT_EQ(PS->Vanity, 3);
}

TEST_F(CharacterScreen, IntelligenceRevealsTheEquipmentSlotsAndAppraisalTheSections) {
    Learn(skill::kIntelligence);
    PP->Exp = 22221;
    for (int k = 0; k < 5; ++k) {
        ASSERT_TRUE(h.Press("PlusButton2"));
        for (int j = 0; j < 5; ++j) EXPECT_EQ(PS->SEquip[j]->activeSelf, j <= k) << k << " " << j;
    }
    EXPECT_TRUE(Star(skill::kAppraisal, 0).activeSelf) << "Appraisal's first star comes with the run";
    for (int k = 1; k < 5; ++k) {
        ASSERT_TRUE(h.Press("PlusButton0"));
        EXPECT_EQ(PS->Appraisal, k + 1);
        for (int j = 1; j < 5; ++j) EXPECT_EQ(PS->AButtons[j]->activeSelf, j <= k) << k << " " << j;
    }
    EXPECT_FLOAT_EQ(PP->Exp, 0);
    EXPECT_FALSE(h.Object("PlusButton0").activeSelf);
}

TEST_F(CharacterScreen, SwitchesPagesAndClosesTheCurrentOne) {
    platform::UiObject& skills = h.Object("SkillsPanel");
    platform::UiObject& abilities = h.Object("AbilityPanel");
    platform::UiObject& panel = h.Object("CharacterPanel");
    EXPECT_TRUE(skills.ActiveInHierarchy());
    EXPECT_EQ(h.Object("CharacterKnowledge").text, "Knowledge: 0");
    ASSERT_TRUE(h.Press("CharacterSwitch"));
    EXPECT_TRUE(abilities.ActiveInHierarchy());
    EXPECT_FALSE(skills.activeSelf);
    EXPECT_EQ(h.Object("CharacterSwitch").sprite, "switch-techniques");
    ASSERT_TRUE(h.Press("CharacterClose"));
    EXPECT_FALSE(panel.activeSelf);
    ASSERT_TRUE(h.Press("CharacterButton"));
    EXPECT_TRUE(abilities.ActiveInHierarchy()) << "the screen opens on the page shown last";
    ASSERT_TRUE(h.Press("CharacterSwitch"));
    EXPECT_TRUE(skills.ActiveInHierarchy());
    EXPECT_EQ(h.Object("CharacterSwitch").sprite, "switch-skills");
    // Escape leaves a panel under the guide's page open; the opening page is put away.
    h.Object("TutorialPanel").activeSelf = false;
    platform::PointerInput input;
    input.Escape(h.Scene().root);
    EXPECT_FALSE(panel.activeSelf);
    EXPECT_FALSE(skills.activeSelf);
}

TEST_F(CharacterScreen, SkillDescriptionsGrowWithAppraisal) {
    const std::string head = "<color=#011485>Appraisal";
    const auto& s = T().SkillsText;
    const std::string two = head + " II:</color>\n" + s[19] + "\n\n";
    const std::string three = two + head + " III:</color>\n" + s[20] + "\n\n";
    const std::string four = three + head + " IV:</color>\n" + s[21];
    const std::string expected[] = {head + " I:</color>\n???", two, three, four, four};
    for (int grade = 1; grade <= 5; ++grade) {
        PS->Appraisal = grade;
        ASSERT_TRUE(h.Press("SkillWindow0"));  // the only window shown; it describes Appraisal
        PS->ShowIntuition();
        EXPECT_EQ(PS->DText->text, expected[grade - 1]) << grade;
    }
}

TEST_F(CharacterScreen, InformationPanelShowsTheNumbersOfTheMoment) {
    ASSERT_TRUE(h.Press("CharacterClose"));
    PP->PlayerPower = 60;
    PP->EPower = 0.5f;
    PP->EquipPower = 30;
    PP->SwordPower = 30;
    Tech->Abilities[technique::kSwordMastery] = 2;
    PA->Blessing = 0.125f;
    PA->Curse = 1.2f;
    PP->StageMultiplier = 2.5f;
    ASSERT_TRUE(h.Press("InfoButton"));
    EXPECT_TRUE(h.Object("InfoPanel").activeSelf);
    EXPECT_TRUE(PS->AButtons[0]->activeSelf);
    EXPECT_FALSE(PS->AButtons[1]->activeSelf);
    EXPECT_EQ(PS->AText[3]->text,
              "<color=#000D8E>Appraisal VI:</color>\nYour own power = 90.\nEquipment power = 90.\n"
              "Blessings: +12% Power.\nCurses: --20% Power.");
    EXPECT_EQ(PS->AText[4]->text.rfind("<color=#000D8E>Appraisal V:</color>\nCurrent floor dangerous: 250%.\n", 0), 0u);
    EXPECT_EQ(PS->AText[0]->text.rfind("<color=#000D8E>Appraisal I:</color>\n" + T().SkillsText[46], 0), 0u);
    EXPECT_TRUE(PS->AText[0]->activeSelf);
    PS->AButtons[1]->activeSelf = true;
    ASSERT_TRUE(h.Press("InfoSection1"));
    EXPECT_TRUE(PS->AText[1]->activeSelf);
    EXPECT_FALSE(PS->AText[0]->activeSelf);
    ASSERT_TRUE(h.Press("InfoClose"));
    EXPECT_FALSE(h.Object("InfoPanel").activeSelf);
}

TEST_F(CharacterScreen, EveryInformationPageHoldsItsTextInEveryWindow) {
    ASSERT_TRUE(h.Press("CharacterClose"));
    // Numbers as long as a run makes them.
    PP->PlayerPower = 9999999;
    PP->EquipPower = 9999999;
    PP->StageMultiplier = 99;
    for (const char* language : {"en_US", "ru_RU"}) {
        SCOPED_TRACE(language);
        LManager lm(G());
        lm.CLanguage = language;
        lm.LLText();
        ASSERT_TRUE(h.Press("InfoButton"));
        testing_support::ForEachWindow(h.Scene(), [&] {
            for (int k = 0; k < 5; ++k) {
                const platform::UiObject& page = *PS->AText[k];
                testing_support::ExpectFits(page, page.text);
                EXPECT_TRUE(testing_support::Inside(testing_support::WorldBox(page),
                                                    testing_support::WorldBox(h.Object("InfoPanel"))));
                EXPECT_FALSE(testing_support::Overlap(testing_support::WorldBox(page),
                                                      testing_support::WorldBox(h.Object("InfoSection0"))));
            }
        });
        ASSERT_TRUE(h.Press("InfoClose"));
    }
}

}  // namespace
