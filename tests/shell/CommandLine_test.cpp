#include <gtest/gtest.h>

#include "shell/CommandLine.h"

TEST(CommandLine, ReadsEveryOption) {
    auto c = ParseCommandLine({"--headless", "--screenshot", "m.png", "--frames", "3", "--seed", "42", "--data-dir",
                               "/tmp/d", "--verbose", "--dev", "--font", "f.ttf", "--press", "PlayButton", "--press",
                               "Resume", "--print-texts", "ru_RU"});
    EXPECT_TRUE(c.error.empty()) << c.error;
    EXPECT_TRUE(c.headless);
    EXPECT_EQ(c.screenshot, "m.png");
    EXPECT_EQ(c.frames, 3);
    EXPECT_TRUE(c.hasSeed);
    EXPECT_EQ(c.seed, 42u);
    EXPECT_EQ(c.dataDir, "/tmp/d");
    EXPECT_TRUE(c.verbose && c.dev);
    EXPECT_EQ(c.font, "f.ttf");
    EXPECT_EQ(c.presses, (std::vector<std::string>{"PlayButton", "Resume"}));
    EXPECT_EQ(c.printTexts, "ru_RU");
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
    };
    for (const auto& args : bad) EXPECT_FALSE(ParseCommandLine(args).error.empty()) << args[0];
}
