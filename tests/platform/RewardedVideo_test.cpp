// The desktop provider: a countdown panel over the scene, or, with the countdown skipped,
// a video finished as soon as it is shown.
#include <gtest/gtest.h>

#include <string>

#include "platform/Engine.h"
#include "support/Harness.h"

namespace {

struct Provider {
    explicit Provider(bool skipCountdown) : engine(Options(skipCountdown)) {
        engine.scenes.Register("Blank", [](platform::Scene&) {});
        engine.scenes.LoadScene("Blank");
        engine.scenes.CarryOutLoad();
        engine.video->onVideoFinished = [this](double amount, const std::string& currency) {
            ++finished;
            reported = std::to_string(amount) + " " + currency;
        };
        engine.video->Init("", 15);
    }
    platform::EngineOptions Options(bool skipCountdown) {
        platform::EngineOptions o;
        o.dataDir = dir.Path();
        o.memoryPrefs = true;
        o.skipVideoCountdown = skipCountdown;
        return o;
    }
    bool PanelShown() {
        platform::UiObject* panel = engine.scenes.Current()->Find("LocalVideoPanel");
        return panel && panel->activeSelf;
    }
    void Advance(float seconds) {
        for (float t = 0; t < seconds; t += 0.1f) engine.Frame(0.1f);
    }

    testing_support::TempDir dir;
    platform::Engine engine;
    int finished = 0;
    std::string reported;
};

}  // namespace

TEST(LocalRewardedVideo, CountsDownOverTheSceneThenReportsTheVideoFinished) {
    Provider p(false);
    ASSERT_TRUE(p.engine.video->IsLoaded(4));
    p.engine.video->Show(32);
    EXPECT_TRUE(p.PanelShown());
    EXPECT_FALSE(p.engine.video->IsLoaded(4));
    p.Advance(2.5f);
    EXPECT_EQ(p.finished, 0);
    p.Advance(1);
    EXPECT_EQ(p.finished, 1);
    EXPECT_EQ(p.reported, "1.000000 Wickedness");
    EXPECT_FALSE(p.PanelShown());
    EXPECT_TRUE(p.engine.video->IsLoaded(4));
}

TEST(LocalRewardedVideo, WithTheCountdownSkippedAShownVideoIsFinishedAtOnce) {
    Provider p(true);
    p.engine.video->Show(32);
    EXPECT_EQ(p.finished, 1);
    EXPECT_FALSE(p.PanelShown());
    EXPECT_TRUE(p.engine.video->IsLoaded(4));
}

TEST(LocalRewardedVideo, LeavingTheSceneDropsTheCountdownAndItsListener) {
    Provider p(false);
    p.engine.video->Show(32);
    p.engine.scenes.LoadScene("Blank");
    p.engine.scenes.CarryOutLoad();
    p.Advance(5);
    EXPECT_EQ(p.finished, 0);
    EXPECT_TRUE(p.engine.video->IsLoaded(4));
    EXPECT_FALSE(p.engine.video->onVideoFinished);
}
