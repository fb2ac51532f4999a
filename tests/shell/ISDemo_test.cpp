// The rewarded video: the offer plays the provider's countdown, whose end pays evil points
// into the profile at once; the amount shown is rounded halves to even.
#include <string>

#include "persistence/APlayer.h"
#include "platform/NumberFormat.h"
#include "platform/UiObject.h"
#include "run/DungeonFixture.h"
#include "shell/ISDemo.h"

class RewardedVideo : public DungeonFixture {
protected:
    void SetUp() override {
        DungeonFixture::SetUp();
        G().profile.LastVersion = APlayer::kVersion;  // read back without a new layout
        G().profile.Zlo = 100;
        PA->EvilRew->activeSelf = true;
    }

    std::string RewardLine(const std::string& amount) {
        return G().texts.OtherText[6] + amount + G().texts.OtherText[7];
    }
    bool VideoShown() {
        platform::UiObject* panel = h.Find("LocalVideoPanel");
        return panel && panel->ActiveInHierarchy();
    }
    // The evil points in the profile file.
    float SavedZlo() {
        const float held = G().profile.Zlo;
        G().profile.Zlo = 0;
        APlayer(G()).YourData();
        const float saved = G().profile.Zlo;
        G().profile.Zlo = held;
        return saved;
    }
};

TEST_F(RewardedVideo, TheRewardIsAddedWholeAndShownRoundedHalvesToEven) {
    const struct {
        float amount;
        const char* shown;
    } cases[] = {{12.5f, "12"}, {13.5f, "14"}, {0, "0"}, {15001, "15001"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        G().profile.Zlo = 100;
        PA->EvilRew->activeSelf = true;
        h.Script().Real(c.amount);
        Get<ISDemo>().EvilReward();
        EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
        EXPECT_FLOAT_EQ(G().profile.Zlo, 100 + c.amount);
        EXPECT_FALSE(PA->EvilRew->activeSelf);
        EXPECT_EQ(LastLog(), RewardLine(c.shown));
        EXPECT_EQ(PP->ZloText->text, platform::FormatWhole(100 + c.amount));
        EXPECT_FLOAT_EQ(SavedZlo(), 100 + c.amount);
    }
}

TEST_F(RewardedVideo, TheOfferPlaysTheCountdownThenPaysOnce) {
    ASSERT_TRUE(h.Press("EvilRew"));
    EXPECT_TRUE(VideoShown());
    EXPECT_EQ(h.Object("LocalVideoCountdown").text, "Video\n3");
    // A second press while the video plays starts nothing more.
    h.Press("EvilRew");
    h.Advance(2.9f);
    EXPECT_TRUE(VideoShown());
    EXPECT_TRUE(PA->EvilRew->activeSelf);
    EXPECT_FLOAT_EQ(G().profile.Zlo, 100);

    h.Script().Real(12.5f);
    h.Advance(0.2f);
    EXPECT_FALSE(VideoShown());
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    EXPECT_TRUE(h.Engine().log.Contains("Rewarded video finished: 1 Wickedness"));
    EXPECT_FLOAT_EQ(G().profile.Zlo, 112.5f);
    EXPECT_FALSE(PA->EvilRew->activeSelf);
    EXPECT_EQ(LastLog(), RewardLine("12"));
    // Kept in the profile before any run save.
    EXPECT_FLOAT_EQ(SavedZlo(), 112.5f);

    // Nothing more comes of the countdown.
    h.Advance(5);
    EXPECT_FLOAT_EQ(G().profile.Zlo, 112.5f);
}

TEST_F(RewardedVideo, AVideoNotFinishedPaysNothing) {
    h.Press("EvilRew");
    h.Advance(2);
    EXPECT_FLOAT_EQ(G().profile.Zlo, 100);
    EXPECT_TRUE(PA->EvilRew->activeSelf);
    EXPECT_FALSE(h.Engine().log.Contains("Rewarded video finished"));
}
