// The golden traces: drevan-sim plays fixed seeds and must write, line for line, what
// tests/golden/ holds. Each file's first line gives the options it was played with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/FixtureFiles.h"
#include "support/Harness.h"

namespace {

const std::filesystem::path kGoldenDir = std::filesystem::path(__FILE__).parent_path().parent_path() / "golden";
const std::string kHeader = "# drevan-sim ";
const char kRegen[] = "scripts/regen-golden";

std::vector<std::string> Lines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class GoldenTrace : public testing::TestWithParam<std::string> {};

}  // namespace

TEST(GoldenTraces, ArePresent) {
    EXPECT_FALSE(testing_support::FilesEndingIn(kGoldenDir, ".trace").empty()) << "no *.trace in " << kGoldenDir;
}

TEST_P(GoldenTrace, SimulatorWritesItLineForLine) {
    const std::vector<std::string> golden = Lines(kGoldenDir / GetParam());
    ASSERT_FALSE(golden.empty()) << GetParam() << " is empty";
    const std::string& header = golden[0];
    // Only options and numbers: the line goes to a shell, and a path would differ between machines.
    ASSERT_TRUE(header.rfind(kHeader, 0) == 0 &&
                header.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789- ", kHeader.size()) == std::string::npos)
        << GetParam() << ":1 must be \"" << kHeader << "OPTIONS\" with options and numbers only: " << header;

    testing_support::TempDir dir;
    const std::string trace = dir.Path() + "/trace.txt";
    const std::string command = std::string(DREVAN_BINARY_DIR) + "/drevan-sim " + header.substr(kHeader.size()) +
                                " --trace " + trace + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const std::vector<std::string> played = Lines(trace);
    const size_t n = std::max(played.size(), golden.size() - 1);
    for (size_t i = 0; i < n; ++i) {
        const std::string* want = i + 1 < golden.size() ? &golden[i + 1] : nullptr;
        const std::string* got = i < played.size() ? &played[i] : nullptr;
        if (want && got && *want == *got) continue;
        FAIL() << "tests/golden/" << GetParam() << ":" << i + 2 << " differs\n"
               << "  golden: " << (want ? *want : "(end of file)") << "\n"
               << "  played: " << (got ? *got : "(end of trace)") << "\n"
               << "If the game changed on purpose, run " << kRegen << " and review the diff.";
    }
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenTrace, testing::ValuesIn(testing_support::FilesEndingIn(kGoldenDir, ".trace")),
                         [](const auto& info) { return testing_support::TestNameOf(info.param); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(GoldenTrace);
