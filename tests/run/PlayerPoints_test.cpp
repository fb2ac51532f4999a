// Lives and their icons, the counters, the tutorial gifts of lost lives, the rescues from
// death, the evil prices and the monster tables.
#include <string>

#include "game/Codes.h"
#include "items/UIItem.h"
#include "run/RunFixture.h"

namespace {

// The tests set lives, counters or prices directly and call the method that redraws or draws them,
// mostly MyLifes. That one call does more than paint: it cuts lives to the maximum, hands out
// tutorial gifts, tries the rescues when no life is left, and ends the run if they fail. A changed
// life count therefore has no effect until MyLifes runs. The last test reads the monster tables
// that the start of the scene fills in the chosen language.
constexpr platform::Color White{255, 255, 255, 255};
constexpr platform::Color Cyan{0, 255, 255, 255};
constexpr platform::Color Grey{41, 41, 41, 255};

// The log names the gift simply as food, so Froggies() counts lines with exactly this text.
const std::string kFroggyLine = "You found <color=#88FF9C>Food</color>.";

}  // namespace

class Lives : public RunFixture {
protected:
    void SetUp() override { StartRun(); }

    // With all three flags up, a low life count brings no gifts and a death is not forgiven. Tests
    // of icons and rescues need this, or the tutorials would change the items and lives under
    // them.
    void TutorialsDone() { Tut->FirstLoseTutorial = Tut->FirstLastLifeTutorial = Tut->FirstDiedTutorial = true; }
    // Adds one for each matching line, a true comparison counting as 1. Only the lines in use are
    // looked at. The log holds a limited number of lines, so older gifts could drop out of the
    // count in a long test.
    int Froggies() const {
        int n = 0;
        for (int i = 0; i < PA->LogLength; ++i) n += PA->PlayerLog[i]->text == kFroggyLine;
        return n;
    }
};

TEST_F(Lives, IconsFollowTheLivesAloneInEitherDirection) {
    struct Row {
        int lives;
        int shown;  // icons shown, from the first
        platform::Color colors[3];
    };
    // From the fourth life on, icons turn cyan from the first: 5 lives colour two of them. At 7
    // all three are taken, and the first turns grey.
    const Row rows[] = {{1, 1, {White}},
                        {2, 2, {White, White}},
                        {3, 3, {White, White, White}},
                        {4, 3, {Cyan, White, White}},
                        {5, 3, {Cyan, Cyan, White}},
                        {6, 3, {Cyan, Cyan, Cyan}},
                        {7, 3, {Grey, Cyan, Cyan}}};
    TutorialsDone();
    // The maximum is raised first, because MyLifes would otherwise cut the higher rows back to 3
    // before drawing them.
    PP->LMax = 7;
    auto check = [&](const Row& r) {
        SCOPED_TRACE(std::to_string(r.lives) + " lives");
        PP->LPoints = r.lives;
        PP->MyLifes();
        platform::UiObject* icons[3] = {PP->Life1, PP->Life2, PP->Life3};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(icons[i]->activeSelf, i < r.shown) << "icon " << i + 1;
            if (i < r.shown) {
                EXPECT_EQ(icons[i]->spriteColor, r.colors[i]) << "icon " << i + 1;
            }
        }
    };
    for (const Row& r : rows) check(r);
    // The rows are walked back from 7 lives to 1, so an icon must also lose its colour and be
    // hidden again. A redraw that only added icons would pass the first loop and fail here.
    for (int i = 6; i >= 0; --i) check(rows[i]);
}

TEST_F(Lives, LivesAboveTheMaximumAreCut) {
    // Five lives against a maximum of 3 are stored as 3, not merely shown so. The white third icon
    // fits the cut value.
    PP->LPoints = 5;
    PP->MyLifes();
    EXPECT_EQ(PP->LPoints, 3);
    EXPECT_TRUE(PP->Life3->activeSelf);
    EXPECT_EQ(PP->Life3->spriteColor, White);
}

TEST_F(Lives, CountersRoundHalvesToEven) {
    // Both end in a half but go different ways: 2.5 becomes 2 and 3.5 becomes 4, the even
    // neighbour each time. Rounding halves up would show 3 for the first.
    PP->Gens = 2.5f;
    PP->Exp = 3.5f;
    G().profile.Zlo = 5000.5f;
    PP->MyLifes();
    EXPECT_EQ(PP->GenText->text, "2");
    EXPECT_EQ(PP->ExpText->text, "4");
    EXPECT_EQ(PP->ZloText->text, "5000");
}

TEST_F(Lives, LosingTwoLivesAtOnceGivesBothFroggies) {
    const int items = Inv->ItemCount;
    // The count drops from three to one without a redraw at 2. One call must notice both steps,
    // and the tutorial page left at the end is that of the last life.
    PP->LPoints = 1;
    PP->MyLifes();
    EXPECT_EQ(Froggies(), 2);
    EXPECT_EQ(Inv->ItemCount, items + 2);
    EXPECT_EQ(Inv->LastNewItem->ItemTypeName, "Food");
    EXPECT_EQ(G().profile.Tutorial, tutorial::kLastLife + 1);
    EXPECT_TRUE(Tut->FirstLoseTutorial);
    EXPECT_TRUE(Tut->FirstLastLifeTutorial);
    // Each gift comes once a run.
    PP->LPoints = 2;
    PP->MyLifes();
    PP->LPoints = 1;
    PP->MyLifes();
    EXPECT_EQ(Froggies(), 2);
}

TEST_F(Lives, LosingOneLifeGivesOnlyTheFirstGift) {
    PP->LPoints = 2;
    PP->MyLifes();
    EXPECT_EQ(Froggies(), 1);
    EXPECT_EQ(G().profile.Tutorial, tutorial::kLose + 1);
    EXPECT_FALSE(Tut->FirstLastLifeTutorial);
}

TEST_F(Lives, FirstDeathWithTutorialsIsForgivenTheSecondIsNot) {
    // The two earlier gifts are marked as given, so the one gift counted below can only come from
    // the forgiven death.
    Tut->FirstLoseTutorial = Tut->FirstLastLifeTutorial = true;
    PP->LPoints = 0;
    // Forgiveness gives back one life within the same call and redraws its icon at once, unlike
    // the technique rescues, where the icon waits for another call.
    PP->MyLifes();
    EXPECT_EQ(PP->LPoints, 1);
    EXPECT_TRUE(PP->Life1->activeSelf);
    EXPECT_EQ(PP->Life1->spriteColor, White);
    EXPECT_EQ(G().profile.Tutorial, tutorial::kDied + 1);
    EXPECT_EQ(Froggies(), 1);
    EXPECT_FALSE(PA->DPanel->activeSelf);

    PP->LPoints = -1;  // a fall that takes two lives counts as none left
    PP->MyLifes();
    EXPECT_TRUE(PA->DPanel->activeSelf);
    EXPECT_EQ(Froggies(), 1);
}

// Unbreakable Foundation at level 2 saves with a draw 0..19 below 2; failing that, Royal
// Will at level 3 saves with a draw 0..99 below 3.
TEST_F(Lives, TechniqueRescuesSaveFromDeath) {
    struct Case {
        const char* name;
        int foundationDraw;
        int willDraw;  // -1: not drawn
        const char* line;
    };
    const Case cases[] = {{"foundation holds", 1, -1, "An unbreakable foundation allows you to survive."},
                          {"will holds", 2, 2, "Your will overcomes death."}};
    TutorialsDone();
    Tech->Abilities[technique::kUnbreakableFoundation] = 2;
    Tech->Abilities[technique::kRoyalWill] = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Foundation draws first. A draw of 1 is below its level 2 and ends the matter, while 2 is
        // not, and only then does the will draw, where 2 is below level 3.
        h.Script().Int(c.foundationDraw);
        if (c.willDraw >= 0) h.Script().Int(c.willDraw);
        // The history keeps growing, so its length is noted and only the part after it is
        // compared.
        const size_t before = h.Script().History().size();
        PP->LPoints = 0;
        PP->MyLifes();
        EXPECT_EQ(h.Script().Pending(), 0u);
        std::string draws = "int 0..19 -> " + std::to_string(c.foundationDraw) + "; ";
        if (c.willDraw >= 0) draws += "int 0..99 -> " + std::to_string(c.willDraw) + "; ";
        EXPECT_EQ(h.Script().History().substr(before), draws);
        EXPECT_FALSE(PA->DPanel->activeSelf);
        EXPECT_EQ(PP->LPoints, 1);
        EXPECT_EQ(LastLog(), c.line);
        EXPECT_FALSE(PP->Life1->activeSelf) << "the icon waits for the next redraw";
        PP->MyLifes();
        EXPECT_TRUE(PP->Life1->activeSelf);
    }
    // Each draw equals its technique's level, and a rescue needs a draw below it: 2 fails against
    // 2, then 3 fails against 3.
    h.Script().Int(2).Int(3);
    PP->LPoints = 0;
    PP->MyLifes();
    EXPECT_TRUE(PA->DPanel->activeSelf) << "both techniques failed";
}

TEST_F(Lives, WithoutTechniquesNothingIsDrawnAndTheRunEnds) {
    TutorialsDone();
    PP->LPoints = 0;
    PP->MyLifes();
    EXPECT_TRUE(PA->DPanel->activeSelf);
}

TEST_F(Lives, EvilPricesAreDrawnAndShownRounded) {
    platform::UiObject labels[3];
    // The price labels are replaced by objects of the test, and NewEvilPrices writes its texts
    // through these pointers.
    for (int i = 0; i < 3; ++i) PP->ETPrice[i] = &labels[i];
    h.Script().Real(50.5f).Real(5000).Real(2999.5f);
    const size_t before = h.Script().History().size();
    PP->NewEvilPrices();
    // Each price has its own range, and the text pins both the bounds and the order. The second
    // draw sits on its upper bound of 5000. Of the halves, 50.5 is shown as 50 and 2999.5 as 3000,
    // yet the stored price keeps its fraction.
    EXPECT_EQ(h.Script().History().substr(before),
              "real 50.000000..750.000000 -> 50.500000; real 250.000000..5000.000000 -> 5000.000000; "
              "real 500.000000..3000.000000 -> 2999.500000; ");
    EXPECT_FLOAT_EQ(PP->EPrice[0], 50.5f);
    EXPECT_EQ(labels[0].text, "50");
    EXPECT_EQ(labels[1].text, "5000");
    EXPECT_EQ(labels[2].text, "3000");
}

struct MonsterNames {
    const char* language;
    const char* first;
    const char* last;
};

class MonsterTables : public RunFixture, public testing::WithParamInterface<MonsterNames> {};

TEST_P(MonsterTables, FilledAtSceneStartInTheMenusLanguage) {
    const MonsterNames& c = GetParam();
    StartRun({way::kGoAhead}, c.language);
    const auto& other = G().texts.OtherText;
    // The ten names are not in one block of the text table: four start at 8 and six at 16. A loop
    // over ten neighbouring entries would give wrong names from the fifth monster on.
    const int names[10] = {8, 9, 10, 11, 16, 17, 18, 19, 20, 21};
    const float powers[10] = {100, 250, 450, 650, 800, 950, 1150, 1300, 1600, 10000};
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(PP->MonsterName[i].empty());
        EXPECT_EQ(PP->MonsterName[i], other[names[i]]);
        EXPECT_FLOAT_EQ(PP->MonsterPower[i], powers[i]);
    }
    // Comparing with the text table alone would also pass if the wrong language were loaded, so
    // the first and last names are checked against fixed words too.
    EXPECT_EQ(PP->MonsterName[0], c.first);
    EXPECT_EQ(PP->MonsterName[9], c.last);
}

INSTANTIATE_TEST_SUITE_P(PlayerPoints, MonsterTables,
                         testing::Values(MonsterNames{"en_US", "Skeleton", "King in yellow"},
                                         MonsterNames{"ru_RU", "Скелет", "Король в жёлтом"}),
                         [](const auto& info) { return std::string(info.param.language); });
