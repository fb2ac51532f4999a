// drevan-sim as its users run it: options, the JSON summary, the trace, the profile kept
// across runs.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/DataFolder.h"
#include "support/Harness.h"

namespace {

struct Output {
    int status = -1;
    std::string out;
};

Output RunSim(const std::string& args) {
    Output o;
    const std::string command = std::string(DREVAN_BINARY_DIR) + "/drevan-sim " + args + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return o;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) o.out.append(buf, n);
    const int status = pclose(pipe);
    o.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return o;
}

struct SimRun {
    long seed, floor, rounds, won, lost;
    std::string end;
    long evolution;
    std::vector<long> skills, techniques;
    long eaten, saves, deepestPower, evilSpent;
    std::vector<long> shopBought;
    std::string guardians;  // the list's inside, as written
    long failedSaves;
    std::string cause;
    long evilEarned;
    std::string fights;  // the list's inside, as written
};

std::vector<long> Numbers(const std::string& list) {
    std::vector<long> out;
    std::istringstream in(list);
    for (std::string n; std::getline(in, n, ',');) out.push_back(std::stol(n));
    return out;
}

std::vector<SimRun> Runs(const std::string& json) {
    std::vector<SimRun> runs;
    const std::regex run(R"re(\{"seed": (\d+), "floor": (\d+), "rounds": (\d+), )re"
                         R"re("fights_won": (\d+), "fights_lost": (\d+), "end": "([a-z-]+)", )re"
                         R"re("evolution": (\d+), "skills": \[([-0-9, ]+)\], "techniques": \[([0-9, ]+)\], )re"
                         R"re("eaten": (\d+), "saves": (\d+), "deepest_power": (\d+), "evil_spent": (\d+), )re"
                         R"re("shop_bought": \[([0-9, ]+)\], "guardians": \[([^\]]*)\], "failed_saves": (\d+), )re"
                         R"re("cause": "([^"]+)", "evolution_name": "[^"]*", "evil_earned": (-?\d+), )re"
                         R"re("fights": \[([^{}]*)\]\})re");
    for (auto it = std::sregex_iterator(json.begin(), json.end(), run); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        runs.push_back({std::stol(m[1]), std::stol(m[2]), std::stol(m[3]), std::stol(m[4]), std::stol(m[5]), m[6],
                        std::stol(m[7]), Numbers(m[8]), Numbers(m[9]), std::stol(m[10]), std::stol(m[11]),
                        std::stol(m[12]), std::stol(m[13]), Numbers(m[14]), m[15], std::stol(m[16]), m[17],
                        std::stol(m[18]), m[19]});
    }
    return runs;
}

long Deaths(const std::string& json) {
    std::smatch m;
    return std::regex_search(json, m, std::regex(R"("deaths_in_profile": (\d+), "seconds": [0-9.]+\}\n$)"))
               ? std::stol(m[1])
               : -1;
}

std::string WithoutSeconds(const std::string& json) {
    return std::regex_replace(json, std::regex(R"("seconds": [0-9.]+)"), "");
}

}  // namespace

TEST(DrevanSim, HelpAndUsageErrors) {
    const Output help = RunSim("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--max-rounds R"), std::string::npos);
    for (const char* bad : {"--runs 0", "--runs", "--seed -1", "--max-rounds x", "--trace", "--frobnicate", "--lang",
                            "--lang ru", "--lang de_DE", "--lang RU_RU", "--jobs 0", "--jobs", "--report"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(RunSim(bad).status, 2);
    }
}

TEST(DrevanSim, SummaryCountsEveryDeathInTheProfileAndRepeatsFromItsSeed) {
    const Output first = RunSim("--runs 4 --seed 7 --json");
    ASSERT_EQ(first.status, 0) << first.out;
    const std::vector<SimRun> runs = Runs(first.out);
    ASSERT_EQ(runs.size(), 4u) << first.out;
    long deaths = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(runs[i].seed, 7 + static_cast<long>(i));
        EXPECT_TRUE(runs[i].end == "death" || runs[i].end == "stuck" || runs[i].end == "round-limit");
        EXPECT_GE(runs[i].floor, 1);
        EXPECT_GE(runs[i].rounds, 1);
        EXPECT_EQ(runs[i].skills.size(), 10u);
        EXPECT_EQ(runs[i].techniques.size(), 10u);
        EXPECT_GE(runs[i].skills[0], 1) << "Appraisal is never locked";
        EXPECT_GT(runs[i].deepestPower, 0) << "every run meets a monster";
        EXPECT_EQ(runs[i].shopBought.size(), 7u);
        EXPECT_GT(runs[i].saves, 0) << "every round writes the run file";
        EXPECT_EQ(runs[i].failedSaves, 0);
        EXPECT_NE(runs[i].fights, "") << "every run meets a monster";
        if (runs[i].end != "death") {
            EXPECT_EQ(runs[i].cause, runs[i].end);
        }
        deaths += runs[i].end == "death";
    }
    EXPECT_EQ(Deaths(first.out), deaths);
    EXPECT_EQ(WithoutSeconds(RunSim("--runs 4 --seed 7 --json").out), WithoutSeconds(first.out));
}

TEST(DrevanSim, AFolderInUseByAnotherDrevanIsRefused) {
    testing_support::TempDir dir;
    const platform::DataFolder folder(dir.Path());
    auto held = platform::DataLock::Take(folder);
    ASSERT_TRUE(held.ok()) << held.error();
    const Output o = RunSim("--runs 1 --data-dir " + dir.Path());
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, "") << "nothing is played";
    EXPECT_FALSE(folder.Exists("PlayerData.dat"));
}

TEST(DrevanSim, RoundLimitEndsARun) {
    const Output o = RunSim("--runs 2 --seed 3 --max-rounds 1 --json");
    ASSERT_EQ(o.status, 0);
    for (const SimRun& r : Runs(o.out)) {
        EXPECT_LE(r.rounds, 1);
        EXPECT_TRUE(r.end == "round-limit" || r.end == "death") << r.end;
    }
}

TEST(DrevanSim, TraceHoldsEveryLineByRunAndRound) {
    testing_support::TempDir dir;
    const std::string trace = dir.Path() + "/trace.txt";
    ASSERT_EQ(RunSim("--runs 2 --seed 1 --trace " + trace).status, 0);
    std::ifstream in(trace);
    std::string line;
    int logs = 0, saves = 0, secondRun = 0;
    const std::regex shape(R"(run \d+ round \d+ (log|debug|save) .*)");
    while (std::getline(in, line)) {
        EXPECT_TRUE(std::regex_match(line, shape)) << line;
        logs += line.find(" log ") != std::string::npos;
        saves += line.find(" save PlayerData.dat ") != std::string::npos;
        secondRun += line.rfind("run 1 ", 0) == 0;
    }
    EXPECT_GT(logs, 10);
    EXPECT_GT(saves, 1) << "the profile is written at the run's save points";
    EXPECT_GT(secondRun, 0);
}

namespace {

// The log lines of a trace, and how many of them are written in Cyrillic.
struct TraceLog {
    std::vector<std::string> lines;
    int cyrillic = 0;
};

TraceLog ReadTraceLog(const std::string& path) {
    TraceLog t;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (line.find(" log ") == std::string::npos) continue;
        t.lines.push_back(line);
        // Cyrillic letters are the only two-byte UTF-8 sequences led by 0xD0 or 0xD1.
        t.cyrillic += line.find_first_of("\xD0\xD1") != std::string::npos;
    }
    return t;
}

}  // namespace

TEST(DrevanSim, LangPlaysTheSameRunsInEitherLanguage) {
    testing_support::TempDir dir;
    const std::string run = "--runs 1 --seed 2 --max-rounds 5 --json --trace " + dir.Path();
    const Output byDefault = RunSim(run + "/default.txt");
    const Output en = RunSim(run + "/en.txt --lang en_US");
    const Output ru = RunSim(run + "/ru.txt --lang ru_RU");
    ASSERT_EQ(ru.status, 0);
    // The names of what ended a run and of the evolution are the game's, in its language.
    const std::regex names(R"re("(cause|evolution_name)": "[^"]*")re");
    EXPECT_EQ(std::regex_replace(WithoutSeconds(ru.out), names, ""),
              std::regex_replace(WithoutSeconds(en.out), names, ""))
        << "the language changes no draw";
    EXPECT_NE(ru.out.find("\"evolution_name\": \"\xD0"), std::string::npos);
    EXPECT_EQ(WithoutSeconds(byDefault.out), WithoutSeconds(en.out));

    const TraceLog english = ReadTraceLog(dir.Path() + "/en.txt");
    const TraceLog russian = ReadTraceLog(dir.Path() + "/ru.txt");
    EXPECT_EQ(ReadTraceLog(dir.Path() + "/default.txt").lines, english.lines);
    ASSERT_GT(english.lines.size(), 10u);
    EXPECT_EQ(english.cyrillic, 0);
    EXPECT_EQ(russian.lines.size(), english.lines.size());
    EXPECT_EQ(russian.cyrillic, static_cast<int>(russian.lines.size()));
    const auto has = [](const TraceLog& t, const std::string& text) {
        for (const std::string& line : t.lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has(english, "<color=#66FF60>Victory.</color>"));
    EXPECT_TRUE(has(russian, "<color=#66FF60>Победа.</color>"));
}

TEST(DrevanSim, ProfileOutlivesTheInvocationInItsDataFolder) {
    testing_support::TempDir dir;
    const Output first = RunSim("--runs 2 --seed 1 --json --data-dir " + dir.Path());
    const Output second = RunSim("--runs 2 --seed 5 --json --data-dir " + dir.Path());
    long deaths = 0;
    for (const Output* o : {&first, &second})
        for (const SimRun& r : Runs(o->out)) deaths += r.end == "death";
    EXPECT_EQ(Deaths(second.out), deaths);
}

// A run restored from its files at every save point writes back what was saved, but for the
// members the load works out anew.
TEST(DrevanSim, EveryRestoredRunWritesWhatWasSaved) {
    const Output o = RunSim("--runs 3 --seed 21 --max-rounds 3 --reload-at-saves --json");
    ASSERT_EQ(o.status, 0) << o.out;
    const std::vector<SimRun> runs = Runs(o.out);
    ASSERT_EQ(runs.size(), 3u) << o.out;
    for (const SimRun& r : runs) {
        EXPECT_NE(r.end, "restore-mismatch") << "seed " << r.seed;
        EXPECT_GT(r.saves, 0);
    }
}

// Run i goes to job i mod N, and job k starts up from seed S + k: each job's first run is the
// run a fresh profile plays from its seed alone, and the split repeats.
TEST(DrevanSim, JobsSplitTheRunsAndRepeatFromTheirSeed) {
    testing_support::TempDir dir;
    const Output jobs = RunSim("--runs 6 --seed 5 --jobs 3 --json --data-dir " + dir.Path());
    ASSERT_EQ(jobs.status, 0) << jobs.out;
    const std::vector<SimRun> runs = Runs(jobs.out);
    ASSERT_EQ(runs.size(), 6u) << jobs.out;
    long deaths = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].seed, 5 + static_cast<long>(i)) << "in run order";
        deaths += runs[i].end == "death";
    }
    EXPECT_EQ(Deaths(jobs.out), deaths) << "the jobs' profiles together";
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(platform::DataFolder(dir.Path() + "/job-" + std::to_string(k)).Exists("PlayerData.dat"));
        const std::vector<SimRun> alone = Runs(RunSim("--runs 1 --json --seed " + std::to_string(5 + k)).out);
        ASSERT_EQ(alone.size(), 1u);
        EXPECT_EQ(runs[static_cast<size_t>(k)].rounds, alone[0].rounds);
        EXPECT_EQ(runs[static_cast<size_t>(k)].fights, alone[0].fights);
        EXPECT_EQ(runs[static_cast<size_t>(k)].cause, alone[0].cause);
    }
    EXPECT_EQ(WithoutSeconds(RunSim("--runs 6 --seed 5 --jobs 3 --json").out), WithoutSeconds(jobs.out));
    EXPECT_EQ(WithoutSeconds(RunSim("--runs 3 --seed 5 --jobs 1 --json").out),
              WithoutSeconds(RunSim("--runs 3 --seed 5 --json").out));
}
