// The Hall of Fame's history file: any name survives the trip through a line, a damaged
// line is skipped and the file kept aside, the oldest runs go beyond the cap, and the game
// files are never touched.
#include "app/History.h"

#include <gtest/gtest.h>

#include <limits>

#include <filesystem>
#include <string>
#include <vector>

#include "support/Harness.h"

namespace {

using testing_support::Harness;

RunRecord ARun(const std::string& name, int64_t floor) {
    RunRecord run;
    run.when = "2026-12-24T04:06:11";
    run.name = name;
    run.floor = floor;
    run.rounds = 41;
    run.fightsWon = 12;
    run.fightsLost = 3;
    run.cause = "Skeleton";
    run.evolution = "Mighty";
    run.skills = {1, 0, 2, 0, 0, 3, 0, 0, 0, 5};
    run.evil = 1234;
    run.death = 7;
    return run;
}

void ExpectSame(const RunRecord& a, const RunRecord& b) {
    EXPECT_EQ(a.when, b.when);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.floor, b.floor);
    EXPECT_EQ(a.rounds, b.rounds);
    EXPECT_EQ(a.fightsWon, b.fightsWon);
    EXPECT_EQ(a.fightsLost, b.fightsLost);
    EXPECT_EQ(a.cause, b.cause);
    EXPECT_EQ(a.evolution, b.evolution);
    EXPECT_EQ(a.skills, b.skills);
    EXPECT_EQ(a.evil, b.evil);
    EXPECT_EQ(a.death, b.death);
}

TEST(History, AnyNameComesBackFromItsLine) {
    for (const std::string& name :
         std::vector<std::string>{"Drevan", "Древан", "say \"hi\"", "back\\slash\\", "tab\tnew\nline\r",
                                  std::string("nul\0bell\x07\x1f\x7f", 11), "🐉 ёж", ""}) {
        SCOPED_TRACE(name);
        const std::string line = history::Line(ARun(name, 3));
        EXPECT_EQ(line.find('\n'), std::string::npos);
        auto back = history::Parse(line);
        ASSERT_TRUE(back);
        ExpectSame(*back, ARun(name, 3));
    }
}

TEST(History, ReadsTheEscapesOfOtherWriters) {
    std::string line = history::Line(ARun("x", 1));
    line.replace(line.find("\"x\""), 3, R"("\u0416\/\ud83d\udc09\b")");
    auto back = history::Parse(line);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, "Ж/🐉\b");
}

TEST(History, DamagedLinesAreSkippedAndTheRestKept) {
    const std::string good = history::Line(ARun("kept", 2));
    std::string wrongType = good;
    wrongType.replace(wrongType.find("\"floor\":2"), 9, "\"floor\":\"2\"");
    std::string shortSkills = good;
    shortSkills.replace(shortSkills.find("[1,"), 3, "[");
    const std::string damaged[] = {
        good.substr(0, good.size() / 2),              // cut short
        "not json at all",                            // foreign
        good + "}",                                   // trailing bytes
        wrongType,                                    // a field of the wrong kind
        shortSkills,                                  // nine skill grades
        "{\"name\":\"only a name\"}",                 // fields missing
        R"({"when":"\ud800"})",                       // a lone surrogate
        good.substr(0, good.find("\"name\"")) + "}",  // stops after a field
    };
    std::string bytes = good + "\n\n";
    for (const std::string& d : damaged) bytes += d + "\n";
    bytes += good;  // the last line without its end
    const history::Contents c = history::Split(bytes);
    EXPECT_EQ(c.damagedLines, static_cast<int>(std::size(damaged)));
    ASSERT_EQ(c.runs.size(), 2u);
    for (const RunRecord& run : c.runs) EXPECT_EQ(run.name, "kept");
}

TEST(History, BestByFloorAndLastNewestFirst) {
    std::vector<RunRecord> runs;
    for (int64_t floor : {3, 9, 1, 9, 5}) runs.push_back(ARun("run" + std::to_string(runs.size()), floor));
    auto names = [](const std::vector<RunRecord>& list) {
        std::vector<std::string> out;
        for (const RunRecord& r : list) out.push_back(r.name);
        return out;
    };
    EXPECT_EQ(names(history::Best(runs, 3)), (std::vector<std::string>{"run1", "run3", "run4"}));
    EXPECT_EQ(names(history::Last(runs, 2)), (std::vector<std::string>{"run4", "run3"}));
    EXPECT_EQ(history::Best(runs, 10).size(), 5u);
    EXPECT_TRUE(history::Last({}, 10).empty());
}

constexpr int64_t kAnyDeaths = std::numeric_limits<int64_t>::max();

class HistoryFile : public testing::Test {
protected:
    void SetUp() override {
        files().Write("PlayerData.dat", "profile bytes");
        files().Write("MySaveData.dat", "run bytes");
    }
    platform::SaveWriter& files() { return h.Engine().files; }
    // Each run a death of its own, as the game numbers them.
    void Append(RunRecord run) {
        run.death = ++deaths;
        history::Append(files(), h.Engine().log, run, written);
    }
    void ExpectGameFilesUntouched() {
        files().Flush();
        EXPECT_EQ(*files().Read("PlayerData.dat"), "profile bytes");
        EXPECT_EQ(*files().Read("MySaveData.dat"), "run bytes");
    }
    std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (const RunRecord& r : history::Load(files(), kAnyDeaths)) out.push_back(r.name);
        return out;
    }
    bool KeptAside() {
        files().Flush();
        return std::filesystem::exists(h.DataDir() + "/" + history::kFileName + ".unreadable-1");
    }

    Harness h;
    std::string written;
    int64_t deaths = 100;
};

TEST_F(HistoryFile, RunsAreAppendedInOrder) {
    EXPECT_TRUE(Names().empty());
    Append(ARun("first", 1));
    Append(ARun("second", 2));
    EXPECT_EQ(Names(), (std::vector<std::string>{"first", "second"}));
    ExpectGameFilesUntouched();
}

TEST_F(HistoryFile, TheOldestRunsGoBeyondTheCap) {
    std::string full;
    for (std::size_t i = 0; i < history::kMaxRuns; ++i) {
        RunRecord run = ARun(std::to_string(i), 1);
        run.death = static_cast<int64_t>(i) + 1;
        full += history::Line(run) + "\n";
    }
    deaths = history::kMaxRuns;
    files().Write(history::kFileName, full);
    Append(ARun(std::to_string(history::kMaxRuns), 1));
    Append(ARun(std::to_string(history::kMaxRuns + 1), 1));
    const auto names = Names();
    ASSERT_EQ(names.size(), history::kMaxRuns);
    EXPECT_EQ(names.front(), "2");
    EXPECT_EQ(names.back(), std::to_string(history::kMaxRuns + 1));
}

TEST_F(HistoryFile, AFileChangedBehindTheGameIsReadAgain) {
    Append(ARun("first", 1));
    // Damaged by another hand after this process wrote it.
    files().Write(history::kFileName, *files().Read(history::kFileName) + "{garbage\n");
    files().Flush();
    Append(ARun("second", 1));
    EXPECT_TRUE(KeptAside());
    EXPECT_EQ(Names(), (std::vector<std::string>{"first", "second"}));
}

TEST_F(HistoryFile, ADamagedFileIsKeptAsideAndItsReadableRunsGoOn) {
    files().Write(history::kFileName, history::Line(ARun("old", 4)) + "\n{garbage\n");
    files().Flush();
    Append(ARun("new", 1));
    EXPECT_TRUE(KeptAside());
    EXPECT_EQ(Names(), (std::vector<std::string>{"old", "new"}));
    ExpectGameFilesUntouched();
}

TEST_F(HistoryFile, AFileTooBigToReadIsKeptAsideAndANewOneBegun) {
    // Put there by something else: the game writes no file it would not read back.
    ASSERT_TRUE(platform::ReplaceFileAtomically(h.DataDir() + "/" + history::kFileName,
                                                std::string(platform::kMaxFileSize + 1, 'x')));
    EXPECT_TRUE(Names().empty());
    Append(ARun("new", 1));
    EXPECT_TRUE(KeptAside());
    EXPECT_EQ(Names(), (std::vector<std::string>{"new"}));
    ExpectGameFilesUntouched();
}

TEST_F(HistoryFile, TheReaderSettlesWhatAKilledGameLeft) {
    // Deaths 101 and 102, then a kill before the profile counted 102, and the next death
    // numbered 102 again; then a kill before the profile counted 103.
    for (const char* name : {"a", "b"}) Append(ARun(name, 1));
    deaths = 101;
    for (const char* name : {"c", "d"}) Append(ARun(name, 1));
    auto names = [&](int64_t profileDeaths) {
        std::vector<std::string> out;
        for (const RunRecord& r : history::Load(files(), profileDeaths)) out.push_back(r.name);
        return out;
    };
    EXPECT_EQ(names(102), (std::vector<std::string>{"a", "c"})) << "the later line of a number stands";
    EXPECT_EQ(names(103), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_EQ(names(100), std::vector<std::string>{}) << "none the profile has not counted";
}

}  // namespace
