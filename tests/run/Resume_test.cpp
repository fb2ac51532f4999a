// The way choice: offer sizes, ways and button places, and the madness a second later.
#include <string>
#include <vector>

#include "game/Codes.h"
#include "run/RunFixture.h"

namespace {

// Pressing Resume draws how many ways are offered, then each way, then a number that decides on
// madness. If madness strikes, its factor is drawn at once but the effect waits a second in the
// delayed queue, and the tests move time with Advance to reach it. The later step makes draws of
// its own, queued after the offer and before that time passes. Its buttons, panel and log line
// must come out right even if a way was taken or the run ended meanwhile.
const std::string kControlled = "You control your madness.";
const std::string kRabbit = "<color=#FFB556>Insanity:</color> Crimson rabbit says it's the best way.";
const std::string kWolf = "<color=#FFB556>Insanity:</color> So... Are you a wolf or a rabbit? Oh no! Wait! Stop!";

// The draws of a three-way offer: its size, then the ways themselves.
const std::vector<int> kThreeWays = {6, way::kGoAhead, way::kSanctuary, way::kSpring};

}  // namespace

class WayChoice : public RunFixture {
protected:
    void SetUp() override { StartRun(); }

    // Counts from 0, while the members count from 1. Any index other than 0 and 1 gives the third
    // button, as in the two helpers below.
    platform::UiObject* Button(int i) {
        return i == 0 ? ResumeS->Button1 : i == 1 ? ResumeS->Button2 : ResumeS->Button3;
    }
    platform::UiObject* Label(int i) { return i == 0 ? ResumeS->BText1 : i == 1 ? ResumeS->BText2 : ResumeS->BText3; }
    int Code(int i) { return i == 0 ? ResumeS->BInt1 : i == 1 ? ResumeS->BInt2 : ResumeS->BInt3; }
    std::vector<bool> Shown() {
        return {ResumeS->Button1->activeSelf, ResumeS->Button2->activeSelf, ResumeS->Button3->activeSelf};
    }

    // Presses Resume after a round, with the offer's draws queued: its size and ways, the
    // madness draw, then, when madness strikes, the self-control draw (when the technique
    // is learned) and the madness factor.
    void Offer(std::vector<int> draws, float rf = 100, int selfControl = -1, float madFactor = -1) {
        // The default madness draw is 100, the top of its range. It is not below the limit even at
        // Insanity 20, so tests that leave it alone get no madness. A negative selfControl or
        // madFactor means that the draw is not expected and is not queued.
        PA->Resume->activeSelf = true;
        for (int d : draws) h.Script().Int(d);
        h.Script().Real(rf);
        if (selfControl >= 0) h.Script().Int(selfControl);
        if (madFactor >= 0) h.Script().Real(madFactor);
        // A failed ASSERT leaves only this helper, and the calling test goes on with its next
        // statement.
        ASSERT_TRUE(h.Press(*PA->Resume));
        EXPECT_FALSE(PA->Resume->activeSelf);
    }
};

TEST_F(WayChoice, OfferSizeWaysLabelsAndPlaces) {
    struct Case {
        std::vector<int> draws;  // offer size, then one draw per way
        std::vector<int> codes;
        std::vector<std::string> labels;
        std::vector<std::pair<float, float>> places;
    };
    // Size draws 1 to 3 offer one way, 4 and 5 two, 6 and 10 three. With one way, 3 means down and
    // 4 means ahead. With two, the same number reads differently: 3 is the sanctuary and 8 is
    // down. A three-way offer may repeat a way, as the last row does. Places depend on the number
    // of ways: the centre, left and right, or two above and one below.
    const Case cases[] = {
        {{1, 0}, {way::kGoDown}, {"Go down"}, {{0, 0}}},
        {{3, 3}, {way::kGoDown}, {"Go down"}, {{0, 0}}},
        {{2, 4}, {way::kGoAhead}, {"Go ahead"}, {{0, 0}}},
        {{3, 9}, {way::kGoAhead}, {"Go ahead"}, {{0, 0}}},
        {{4, 2, 3}, {way::kGoAhead, way::kSanctuary}, {"Go ahead", "Sanctuary"}, {{-250, 0}, {250, 0}}},
        {{5, 6, 8}, {way::kSpring, way::kGoDown}, {"Spring", "Go down"}, {{-250, 0}, {250, 0}}},
        {{5, 4, 5}, {way::kSanctuary, way::kSpring}, {"Sanctuary", "Spring"}, {{-250, 0}, {250, 0}}},
        // A three-way offer draws the codes themselves.
        {{6, way::kLair, way::kCave, way::kSecretRoom},
         {way::kLair, way::kCave, way::kSecretRoom},
         {"Lair", "Cave", "Secret room"},
         {{-250, 75}, {250, 75}, {0, -165}}},
        {{10, way::kGoAhead, way::kGoDown, way::kGoAhead},
         {way::kGoAhead, way::kGoDown, way::kGoAhead},
         {"Go ahead", "Go down", "Go ahead"},
         {{-250, 75}, {250, 75}, {0, -165}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("offer size draw " + std::to_string(c.draws[0]));
        // The bounds of the way draw tell which of the three tables is in use: ten entries for one
        // way, nine for two, and the codes 1 to 7 for three.
        const char* wayBounds = c.codes.size() == 1 ? "0..9" : c.codes.size() == 2 ? "0..8" : "1..7";
        std::string draws = "int 1..10 -> " + std::to_string(c.draws[0]) + "; ";
        for (size_t i = 1; i < c.draws.size(); ++i)
            draws += std::string("int ") + wayBounds + " -> " + std::to_string(c.draws[i]) + "; ";
        draws += "real 0.000000..100.000000 -> 100.000000; ";
        const size_t before = h.Script().History().size();
        Offer(c.draws);
        EXPECT_EQ(h.Script().Pending(), 0u);
        EXPECT_EQ(h.Script().History().substr(before), draws);
        EXPECT_EQ(ResumeS->WCount, static_cast<int>(c.codes.size()));
        for (int i = 0; i < 3; ++i) {
            // Beyond the offered count only the hidden state is checked, since codes, labels and
            // places of those buttons have no meaning for this offer.
            const bool offered = i < static_cast<int>(c.codes.size());
            EXPECT_EQ(Button(i)->activeSelf, offered) << "button " << i + 1;
            if (!offered) continue;
            EXPECT_EQ(Code(i), c.codes[i]);
            EXPECT_EQ(Label(i)->text, c.labels[i]);
            EXPECT_FLOAT_EQ(Button(i)->rect.x, c.places[i].first);
            EXPECT_FLOAT_EQ(Button(i)->rect.y, c.places[i].second);
        }
        // Buttons left up by a larger offer could still be showing when the next row checks that
        // its unoffered ones are hidden.
        for (int i = 0; i < 3; ++i) Button(i)->activeSelf = false;
    }
}

TEST_F(WayChoice, OfferClearsTheFightInformation) {
    // Texts of a past fight are put in place first. Without them the test would pass on fields
    // that were empty all along.
    PA->Text1->text = "hero";
    PA->Text2->text = "monster";
    PA->Text3->text = "50%";
    Offer({1, 4});
    EXPECT_EQ(PA->Text1->text, "");
    EXPECT_EQ(PA->Text2->text, "");
    EXPECT_EQ(PA->Text3->text, "");
}

TEST_F(WayChoice, PressingAWayButtonTakesItsCode) {
    Offer({6, way::kSanctuary, way::kCave, way::kGoDown});
    ASSERT_TRUE(h.Press(*ResumeS->Button3));
    // Way holds the number of the button, from 1, and TheWay the code behind it. Here the third
    // button carries "Go down", so the two values come from different places.
    EXPECT_EQ(PA->Way, 3);
    EXPECT_EQ(PA->TheWay, way::kGoDown);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(PA->TimerBar->activeSelf);
}

TEST_F(WayChoice, MadnessNeedsADrawBelowFiveTimesInsanity) {
    // The limit is 5 * 1 = 5, and the draw must be strictly below it. With nothing waiting in the
    // delayed queue, no effect can follow.
    PS->Insanity = 1;
    Offer(kThreeWays, 5);  // 5 is not below 5
    EXPECT_EQ(h.Engine().delayed.Pending(), 0u);
    for (int i = 0; i < 3; ++i) Button(i)->activeSelf = false;

    // At grade 20 the limit is 5 * 20 = 100, the top of the draw's range, and even then a draw of
    // 100 escapes.
    PS->Insanity = 20;
    Offer(kThreeWays, 100);  // nor is 100 below 100
    EXPECT_EQ(h.Engine().delayed.Pending(), 0u);
}

TEST_F(WayChoice, MadnessTakesTheChoiceAwayASecondLater) {
    PS->Insanity = 1;
    // 4.5 is below the limit of 5, so madness strikes. The factor 2.5 is stored at once, although
    // panel and buttons change only later.
    Offer(kThreeWays, 4.5f, -1, 2.5f);
    EXPECT_FLOAT_EQ(PS->MadFactor, 2.5f);
    const size_t before = h.Script().History().size();
    h.Advance(0.9f);
    EXPECT_FALSE(PA->MPanel->activeSelf) << "not before a second";
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
    // These draws belong to the delayed step and are queued after the first 0.9 s, so an effect
    // that came early would find no number ready for it.
    h.Script().Int(1).Int(0);  // keep only the second way; the rabbit's line
    h.Advance(0.2f);
    EXPECT_EQ(h.Script().Pending(), 0u);
    EXPECT_EQ(h.Script().History().substr(before), "int 0..2 -> 1; int 0..3 -> 0; ");
    EXPECT_TRUE(PA->MPanel->activeSelf);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(LogLines(), (std::vector<std::string>{kRabbit}));
    // Five more seconds pass with nothing queued. A step that repeated itself would add a second
    // line.
    h.Advance(5);
    EXPECT_EQ(LogLines().size(), 1u) << "the madness step runs once";
}

TEST_F(WayChoice, MadnessOfATwoWayOfferHidesOneButton) {
    PS->Insanity = 2;
    for (int draw : {1, 0}) {
        SCOPED_TRACE("hide draw " + std::to_string(draw));
        // The limit is 5 * 2 = 10, and 9.9 falls just below it. A factor of 0 is still queued,
        // since only a negative one means no draw.
        Offer({4, 0, 3}, 9.9f, -1, 0);
        EXPECT_NE(h.Script().History().rfind("real 0.000000..5.000000 -> 0.000000; "), std::string::npos);
        const size_t before = h.Script().History().size();
        h.Script().Int(draw).Int(2);
        h.Advance(1.1f);
        EXPECT_EQ(h.Script().History().substr(before), "int 0..1 -> " + std::to_string(draw) + "; int 0..3 -> 2; ");
        // The draw names the button that stays: 0 leaves the first and 1 the second. The third was
        // never offered and must not appear.
        EXPECT_EQ(Shown(), (std::vector<bool>{draw == 0, draw == 1, false}));
        for (int i = 0; i < 3; ++i) Button(i)->activeSelf = false;
    }
}

TEST_F(WayChoice, MadnessOfASingleWayHidesNothing) {
    PS->Insanity = 1;
    // The lowest madness draw, 0, and the highest factor, 5, are both within range.
    Offer({2, 0}, 0, -1, 5);
    // With one way there is nothing to choose between, so the draw for the kept button is skipped.
    // A number queued for it would be taken as the line instead.
    h.Script().Int(3);  // only the line is drawn
    h.Advance(1.1f);
    EXPECT_EQ(h.Script().Pending(), 0u);
    EXPECT_TRUE(PA->MPanel->activeSelf);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(LastLog(), kWolf);
}

TEST_F(WayChoice, SelfControlKeepsEveryWayAndSaysSo) {
    PS->Insanity = 3;
    Tech->Abilities[technique::kSelfControl] = 2;
    // Grade 3 gives a limit of 15, so 14 strikes. Self-control is then drawn from 0 to 4 and works
    // below its level: 1 is under 2. The factor is drawn all the same.
    Offer(kThreeWays, 14, 1, 4);  // 1 is below level 2: controlled
    EXPECT_TRUE(Tech->SControl);
    EXPECT_NE(h.Script().History().rfind("int 0..4 -> 1; real 0.000000..5.000000 -> 4.000000; "), std::string::npos);
    // Control removes the draw for the kept button, but the panel still opens and one of the lines
    // is still drawn.
    h.Script().Int(3);
    h.Advance(1.1f);
    EXPECT_EQ(h.Script().Pending(), 0u);
    EXPECT_TRUE(PA->MPanel->activeSelf);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(LogLines(), (std::vector<std::string>{kControlled, kWolf}));
    // The flag bridges the second between the offer and the step. Left up, it would shield a later
    // madness that was not controlled.
    EXPECT_FALSE(Tech->SControl);
}

TEST_F(WayChoice, SelfControlFailsAtADrawOfItsLevel) {
    PS->Insanity = 3;
    Tech->Abilities[technique::kSelfControl] = 2;
    // The draw equals the level of 2, which is not below it. The step therefore makes both of its
    // draws again and leaves only one way.
    Offer(kThreeWays, 14, 2, 4);
    EXPECT_FALSE(Tech->SControl);
    h.Script().Int(0).Int(0);
    h.Advance(1.1f);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(LogLines(), (std::vector<std::string>{kRabbit}));
}

TEST_F(WayChoice, WayTakenBeforeTheMadnessStillGetsIt) {
    PS->Insanity = 1;
    Offer(kThreeWays, 0, -1, 3);
    h.Advance(0.5f);
    ASSERT_TRUE(h.Press(*ResumeS->Button1));
    EXPECT_EQ(PA->TheWay, way::kGoAhead);
    // The step still draws for a button to keep, although all are hidden by now. The draws do not
    // depend on whether the way was already taken.
    h.Script().Int(0).Int(0);
    // 0.5 and 0.6 add up to 1.1 s since the offer, just past the moment the madness is due.
    h.Advance(0.6f);
    EXPECT_EQ(h.Script().Pending(), 0u);
    EXPECT_TRUE(PA->MPanel->activeSelf);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false})) << "a taken way is not shown again";
    EXPECT_EQ(LastLog(), kRabbit);
    EXPECT_TRUE(PA->TimerBar->activeSelf) << "the round walks on";
    // The panel stays until the next way is taken.
    ResumeS->Button2->activeSelf = true;
    ASSERT_TRUE(h.Press(*ResumeS->Button2));
    EXPECT_FALSE(PA->MPanel->activeSelf);
}

TEST_F(WayChoice, MadnessAfterTheRunEndedSavesNothing) {
    PS->Insanity = 1;
    Offer(kThreeWays, 0, -1, 3);
    // Within the second the hero dies for good (say, of something eaten).
    Tut->FirstLoseTutorial = Tut->FirstLastLifeTutorial = Tut->FirstDiedTutorial = true;
    PP->LPoints = 0;
    PP->MyLifes();
    ASSERT_TRUE(PA->DPanel->activeSelf);
    // Earlier rounds may have logged a save. Those lines are dropped so that the check below
    // concerns only the delayed step.
    h.ClearDebugLines();
    h.Script().Int(0).Int(0);
    h.Advance(1.1f);
    EXPECT_EQ(h.Script().Pending(), 0u);
    EXPECT_EQ(LastLog(), kRabbit);
    // The line is logged once a write is finished, so waiting writes are flushed before its
    // absence means anything.
    h.Engine().files.Flush();
    EXPECT_FALSE(h.Engine().log.Contains("Player data saved!")) << "a dead run is not saved again";
}

TEST_F(WayChoice, ObsessionIsDrawnFromGradeOne) {
    // Grades of zero and below add no draw to the offer. Their Offer call queues none, and the
    // script comes out even.
    for (int grade : {-1, 0}) {
        PS->Obsession = grade;
        Offer({2, 4});
        EXPECT_EQ(h.Script().Pending(), 0u);
        ResumeS->Button1->activeSelf = false;
    }
    PS->Obsession = 1;
    // Obsession is drawn after the madness draw, the last of the offer, so its number goes at the
    // end of the queue.
    h.Script().Int(2).Int(4).Real(100).Int(4);
    PA->Resume->activeSelf = true;
    h.Press(*PA->Resume);
    EXPECT_EQ(h.Script().Pending(), 0u);
    const std::string& history = h.Script().History();
    // The expected text is 16 characters long, which is why the last 16 of the history are
    // compared.
    EXPECT_EQ(history.substr(history.size() - 16), "int 0..99 -> 4; ");
}
