// Sessions recorded with drevan --record: each must play back to the very files it left, so
// any change that alters what a player's presses do to the saves shows here. When the game
// changes on purpose, record the session again (the README's "A bug report with a replay").
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/FixtureFiles.h"
#include "support/Harness.h"

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(__FILE__).parent_path().parent_path() / "replays";
const std::string kDrevan = std::string(DREVAN_BINARY_DIR) + "/drevan";

class ReplayFixture : public testing::TestWithParam<std::string> {};

}  // namespace

TEST(ReplayFixtures, ArePresent) {
    EXPECT_GE(testing_support::FilesEndingIn(kFixtures, ".replay").size(), 2u) << "no *.replay in " << kFixtures;
}

TEST_P(ReplayFixture, PlaysBackToTheRecordedFiles) {
    if (access(kDrevan.c_str(), X_OK) != 0) GTEST_SKIP() << "drevan is not built";
    testing_support::TempDir dir;
    const std::string command = "XDG_CONFIG_HOME='" + dir.Path() + "/cfg' '" + kDrevan + "' --headless --replay '" +
                                (kFixtures / GetParam()).string() + "' --data-dir '" + dir.Path() +
                                "/data' >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << command;
    // 1: the files differ from the recorded ones; 2: the recording is refused.
    EXPECT_EQ(WEXITSTATUS(status), 0) << "tests/replays/" << GetParam() << " no longer plays back to its files";
}

INSTANTIATE_TEST_SUITE_P(Recorded, ReplayFixture,
                         testing::ValuesIn(testing_support::FilesEndingIn(kFixtures, ".replay")),
                         [](const auto& info) { return testing_support::TestNameOf(info.param); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ReplayFixture);
