#include <gtest/gtest.h>

#include "app/CommandLine.h"

TEST(CommandLine, ReadsEveryOption) {
    auto c = ParseCommandLine({"--headless", "--screenshot", "m.png",      "--frames",  "3",      "--seed",
                               "42",         "--data-dir",   "/tmp/d",     "--verbose", "--dev",  "--font",
                               "f.ttf",      "--press",      "PlayButton", "--press",   "Resume", "--print-texts",
                               "ru_RU",      "--window",     "1920x1080"});
    EXPECT_TRUE(c.error.empty()) << c.error;
    EXPECT_TRUE(c.headless);
    EXPECT_EQ(c.screenshot, "m.png");
    EXPECT_EQ(c.frames, 3);
    EXPECT_TRUE(c.hasSeed);
    EXPECT_EQ(c.seed, 42u);
    EXPECT_EQ(c.dataDir, "/tmp/d");
    EXPECT_TRUE(c.verbose && c.dev);
    EXPECT_EQ(c.font, "f.ttf");
    ASSERT_EQ(c.presses.size(), 2u);
    EXPECT_EQ(c.presses[0].name, "PlayButton");
    EXPECT_EQ(c.presses[1].name, "Resume");
    EXPECT_EQ(c.printTexts, "ru_RU");
    EXPECT_EQ(c.windowW, 1920);
    EXPECT_EQ(c.windowH, 1080);
}

// Each press is followed by the frames of the last --frames before it; the start, and presses
// before any --frames, take the first one given.
TEST(CommandLine, FramesApplyToThePressesThatFollow) {
    const struct {
        std::vector<std::string> args;
        int start;
        std::vector<int> after;
    } cases[] = {
        {{"--headless", "--press", "A", "--press", "B"}, 5, {5, 5}},
        {{"--headless", "--press", "A", "--frames", "700", "--press", "B"}, 700, {700, 700}},
        {{"--headless", "--frames", "2", "--press", "A", "--frames", "9", "--press", "B", "--press", "C"},
         2,
         {2, 9, 9}},
    };
    for (const auto& c : cases) {
        const CommandLine line = ParseCommandLine(c.args);
        ASSERT_TRUE(line.error.empty()) << line.error;
        EXPECT_EQ(line.frames, c.start);
        std::vector<int> after;
        for (const CommandLine::Press& p : line.presses) after.push_back(p.frames);
        EXPECT_EQ(after, c.after);
    }
}

TEST(CommandLine, RefusesWhatItCannotUse) {
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},
        {"--seed"},
        {"--seed", "x1"},
        {"--frames", "0"},
        {"--screenshot", "a.png"},
        {"--data-dir"},
        {"--press", "PlayButton"},
        {"--headless", "--press"},
        {"--window", "800x600"},
        {"--headless", "--window"},
        {"--headless", "--window", "800"},
        {"--headless", "--window", "800x"},
        {"--headless", "--window", "0x600"},
        {"--headless", "--window", "800x-600"},
        {"--headless", "--window", "99999x600"},
        {"--headless", "--window", "800X600"},
        {"--record"},
        {"--replay", "r", "--record", "s"},
        {"--headless", "--replay", "r", "--press", "PlayButton"},
        {"--replay", "r", "--seed", "3"},
        {"--replay", "r", "--speed", "2"},
        {"--speed", "4"},
        {"--headless", "--replay", "r", "--speed", "4"},
    };
    for (const auto& args : bad) EXPECT_FALSE(ParseCommandLine(args).error.empty()) << args[0];
}

TEST(CommandLine, ReadsTheRecordingAndThePlaybackOptions) {
    const auto recorded = ParseCommandLine({"--record", "s.replay", "--dev"});
    EXPECT_TRUE(recorded.error.empty()) << recorded.error;
    EXPECT_EQ(recorded.record, "s.replay");
    for (const auto& [speed, times] : {std::pair{"1", 1}, {"4", 4}, {"max", 0}}) {
        const auto played = ParseCommandLine({"--replay", "s.replay", "--data-dir", "d", "--speed", speed});
        EXPECT_TRUE(played.error.empty()) << played.error;
        EXPECT_EQ(played.replay, "s.replay");
        EXPECT_EQ(played.dataDir, "d");
        EXPECT_EQ(played.replaySpeed, times);
    }
    EXPECT_EQ(ParseCommandLine({"--headless", "--replay", "s.replay"}).replaySpeed, 1);
}
