// drevan-sim: a bot plays runs headlessly through the player's presses and drags, and
// reports how they went, failed saves among it. Holds its data folder like the game.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game/Game.h"
#include "platform/Engine.h"
#include "scenes/Scenes.h"
#include "shell/LManager.h"
#include "tools/drevan-sim/Bot.h"
#include "tools/drevan-sim/Driver.h"
#include "tools/drevan-sim/Report.h"

namespace {

// Splits the runs among jobs, plays each job on an engine, game and data folder of its own, and
// merges the results back into run order for the table, the JSON object and the HTML page. main
// fills one Options before any thread starts and the jobs only read it, while each Play writes to
// its own Job, so the two need no lock between them. The data folders are held before the first
// run and let go once all threads have joined. A run's draws depend on its seed, but it also
// inherits the profile left by the job's earlier runs.
constexpr int kUsage = 2;
// Decided last in main, so output that cannot be written gives 1 even when saves failed too.
constexpr int kSavesFailed = 3;

const char kUsageText[] =
    "Usage: drevan-sim [OPTIONS]\n"
    "Plays runs of the game headlessly with a plain bot and reports how they went.\n"
    "\n"
    "  --runs N          runs to play, one after another on one profile, or on each\n"
    "                    job's own with --jobs (default 1)\n"
    "  --seed S          seed of the start-up and the first run; run i uses S + i\n"
    "                    (default 1)\n"
    "  --jobs N          play the runs in N jobs at once, each on a profile and data\n"
    "                    folder of its own: run i goes to job i mod N, and job k starts\n"
    "                    up with seed S + k (default 1)\n"
    "  --data-dir DIR    the game's data folder; with --jobs above 1, DIR/job-<k> for\n"
    "                    job k (default: a fresh temporary folder, removed afterwards)\n"
    "  --max-rounds R    rounds per run before it is given up (default 5000)\n"
    "  --json            print the summary as one JSON object\n"
    "  --report FILE     write a balance report of all runs as one HTML page\n"
    "  --reload-at-saves after every save of the run, start the game again from the\n"
    "                    files and end the run as \"restore-mismatch\" when the restored\n"
    "                    run writes other members than were saved (PPower, MadFactor and\n"
    "                    ECave, which the load does not bring back, aside); the members\n"
    "                    go to stderr\n"
    "  --dev-jumps       the developer shortcuts: in each run the bot fills the hero's\n"
    "                    gens and knowledge and jumps to each guardian in turn\n"
    "  --trace FILE      write every log line and every save, with run and round\n"
    "  --lang L          the game's language, en_US or ru_RU (default en_US)\n"
    "  --help            print this text\n"
    "\n"
    "A run ends in \"death\", \"stuck\" (200 presses in a row changed nothing),\n"
    "\"restore-mismatch\" (with --reload-at-saves) or\n"
    "\"round-limit\".\n"
    "\n"
    "Exit status: 0; 1 when the data folder is in use by another Drevan or the\n"
    "output cannot be written; 2 for a wrong option; 3 when a save failed.\n";

struct Options {
    int64_t runs = 1;
    uint64_t seed = 1;
    int64_t jobs = 1;
    std::string dataDir;
    int64_t maxRounds = 5000;
    bool json = false;
    bool reloadAtSaves = false;
    bool devJumps = false;
    std::string trace;
    std::string report;
    std::string lang = "en_US";
};

// The game's random source: --seed seeds the menu's first start-up (the profile's layout
// among it), and each run is seeded anew, so that a run can be played again by its seed.
class RunRandom : public platform::Random {
public:
    explicit RunRandom(uint64_t seed) : source_(seed) {}
    // Replaces the generator whole, so nothing of the earlier run's draws carries over, while the
    // object the engine was given stays the same.
    void Reseed(uint64_t seed) { source_ = platform::SeededRandom(seed); }
    int32_t Range(int32_t a, int32_t b) override { return source_.Range(a, b); }
    float Range(float a, float b) override { return source_.Range(a, b); }

private:
    platform::SeededRandom source_;
};

// Returns the exit status so that main can print and leave in one statement. The text goes to
// stderr, apart from any summary on stdout.
int Usage(const std::string& problem) {
    std::fprintf(stderr, "drevan-sim: %s\n%s", problem.c_str(), kUsageText);
    return kUsage;
}

// Takes plain digits only, so "-1", "+5" and " 5" are refused while "007" gives 7. Eighteen digits
// stay below the 64-bit limit of about 9.2e18, so stoll cannot throw. `out` is written even when
// the number is below `min`; go by the result.
bool Number(const std::string& text, int64_t min, int64_t& out) {
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    out = std::stoll(text);
    return out >= min;
}

std::string JsonString(const std::string& s) {
    std::string out = "\"";
    // Read as unsigned, or the bytes of Cyrillic UTF-8 text would be negative where char is signed
    // and fall under the control characters. As it is they pass through unchanged.
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

template <std::size_t N>
std::string JsonList(const std::array<int32_t, N>& values) {
    std::string out = "[";
    for (size_t i = 0; i < values.size(); ++i) out += (i ? ", " : "") + std::to_string(values[i]);
    return out + "]";
}

// Rounded to a whole number: the power is a float, and JSON wants no "inf" or "nan".
std::string JsonNumber(float v) {
    if (!std::isfinite(v)) return "null";
    // The largest float has 39 digits before the point, so with a sign and the closing zero 41
    // bytes are used at most.
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(v));
    return buf;
}

std::string JsonGuardians(const std::vector<std::pair<int32_t, std::string>>& games) {
    std::string out = "[";
    for (size_t i = 0; i < games.size(); ++i)
        out += (i ? ", " : "") + std::string("{\"guardian\": ") + std::to_string(games[i].first) +
               ", \"result\": " + JsonString(games[i].second) + "}";
    return out + "]";
}

// Turns a line break into the two characters \n, so that each trace entry stays on one line of the
// file.
std::string OneLine(const std::string& s) {
    std::string out;
    for (char c : s) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

// Each entry is a bare list whose meaning lies in its order: floor, presses, then the hero's and
// the monsters' power per press. A heroPower of 300 over 4 presses is written as 75.
std::string JsonFights(const std::vector<RunResult::FloorFights>& fights) {
    std::string out = "[";
    for (size_t i = 0; i < fights.size(); ++i) {
        const RunResult::FloorFights& f = fights[i];
        out += (i ? ", " : "") + std::string("[") + std::to_string(f.floor) + ", " + std::to_string(f.presses) + ", " +
               JsonNumber(static_cast<float>(f.heroPower / f.presses)) + ", " +
               JsonNumber(static_cast<float>(f.monsterPower / f.presses)) + "]";
    }
    return out + "]";
}

// One job's runs, played on its own engine, profile and data folder.
struct Job {
    int64_t first = 0;  // its first run; the others follow every --jobs runs
    std::string dataDir;
    platform::DataLock* lock = nullptr;
    std::vector<RunResult> results;
    std::vector<std::string> traces;  // each run's trace lines
    // Read from the profile once after the job's last run, not summed from the results.
    int32_t deaths = 0;
    // May exceed the sum over the job's runs: a write that fails after the last run was counted
    // shows up only here.
    int failedSaves = 0;
};

void Play(const Options& o, Job& job) {
    const uint64_t startSeed = o.seed + static_cast<uint64_t>(job.first);
    auto random = std::make_unique<RunRandom>(startSeed);
    RunRandom& runRandom = *random;
    platform::EngineOptions eo;
    eo.dataDir = job.dataDir;
    eo.memoryPrefs = true;
    eo.seed = startSeed;
    eo.skipVideoCountdown = true;
    eo.flushOnSceneLeft = false;
    // A simulated profile is thrown away or read by the simulator: no run waits for the disk.
    eo.syncWrites = false;
    platform::Engine engine(eo, std::move(random));
    engine.files.UseLock(job.lock);
    Game game(engine);
    // The first start picks the language from the system's, as on a device set to it.
    const std::string system = o.lang.substr(0, 2);
    game.texts.systemLanguage = [system] { return system; };
    RegisterScenes(game);
    engine.scenes.LoadScene("Menu");
    engine.scenes.CarryOutLoad();

    Driver driver(engine);
    int64_t run = 0;
    Bot::Trace trace;
    if (!o.trace.empty())
        trace = [&](const std::string& kind, const std::string& text, int32_t round) {
            job.traces.back() += "run " + std::to_string(run) + " round " + std::to_string(round) + ' ' + kind + ' ' +
                                 OneLine(text) + '\n';
        };
    Bot bot(game, driver, trace);
    bot.reloadAtSaves = o.reloadAtSaves;
    bot.devJumps = game.dev = o.devJumps;
    for (run = job.first; run < o.runs; run += o.jobs) {
        job.traces.emplace_back();
        runRandom.Reseed(o.seed + static_cast<uint64_t>(run));
        const int failedBefore = engine.files.FailedWrites();
        job.results.push_back(bot.Play(o.seed + static_cast<uint64_t>(run), static_cast<int32_t>(o.maxRounds)));
        // Not waited for, as the game would not: a write still under way when the run ends
        // counts for the next one, and the total, after the last wait, is exact.
        job.results.back().failedSaves = engine.files.FailedWrites() - failedBefore;
    }
    job.deaths = game.profile.DCount;
    engine.files.Flush();
    job.failedSaves = engine.files.FailedWrites();
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        int64_t v = 0;
        if (arg == "--help") {
            std::fputs(kUsageText, stdout);
            return 0;
        } else if (arg == "--json") {
            o.json = true;
        } else if (arg == "--dev-jumps") {
            o.devJumps = true;
        } else if (arg == "--reload-at-saves") {
            o.reloadAtSaves = true;
        } else if (arg == "--runs" || arg == "--seed" || arg == "--max-rounds" || arg == "--jobs") {
            if (!hasValue || !Number(argv[i + 1], arg == "--seed" ? 0 : 1, v))
                return Usage(arg + " needs a whole number" + (arg == "--seed" ? "" : " of at least 1"));
            if (arg == "--runs") o.runs = v;
            else if (arg == "--seed") o.seed = static_cast<uint64_t>(v);
            else if (arg == "--jobs") o.jobs = v;
            else o.maxRounds = v;
            ++i;
        } else if (arg == "--lang") {
            if (!hasValue || (std::string(argv[i + 1]) != "en_US" && std::string(argv[i + 1]) != "ru_RU"))
                return Usage("--lang needs en_US or ru_RU");
            o.lang = argv[++i];
        } else if (arg == "--data-dir" || arg == "--trace" || arg == "--report") {
            if (!hasValue || std::string(argv[i + 1]).empty()) return Usage(arg + " needs a path");
            (arg == "--data-dir" ? o.dataDir : arg == "--trace" ? o.trace : o.report) = argv[++i];
        } else {
            return Usage("unknown option " + arg);
        }
    }
    if (o.maxRounds > INT32_MAX) return Usage("--max-rounds is too large");
    if (o.jobs > 1024) return Usage("--jobs is too large");

    std::string temp;
    if (o.dataDir.empty()) {
        std::string base = (std::filesystem::temp_directory_path() / "drevan-sim-XXXXXX").string();
        if (!mkdtemp(base.data())) {
            std::fprintf(stderr, "drevan-sim: cannot create a temporary folder\n");
            return 1;
        }
        temp = o.dataDir = base;
    }
    std::ofstream traceFile;
    if (!o.trace.empty()) {
        traceFile.open(o.trace, std::ios::trunc);
        if (!traceFile) {
            std::fprintf(stderr, "drevan-sim: cannot write %s\n", o.trace.c_str());
            return 1;
        }
    }

    // Jobs beyond the runs would have none to play.
    std::vector<Job> jobs(static_cast<size_t>(std::min(o.jobs, o.runs)));
    std::vector<platform::DataLock> locks;
    for (size_t k = 0; k < jobs.size(); ++k) {
        jobs[k].first = static_cast<int64_t>(k);
        jobs[k].dataDir = o.jobs == 1 ? o.dataDir : o.dataDir + "/job-" + std::to_string(k);
        std::error_code ec;
        std::filesystem::create_directories(jobs[k].dataDir, ec);
        auto lock = platform::DataLock::Take(platform::DataFolder(jobs[k].dataDir));
        if (!lock && lock.code() == EWOULDBLOCK) {
            std::fprintf(stderr, "drevan-sim: another Drevan is using the data folder %s\n", jobs[k].dataDir.c_str());
            return 1;
        }
        if (!lock) {
            std::fprintf(stderr, "drevan-sim: cannot lock the data folder: %s\n", lock.error().c_str());
            return 1;
        }
        locks.push_back(std::move(*lock));
    }
    for (size_t k = 0; k < jobs.size(); ++k) jobs[k].lock = &locks[k];
    // The text files are parsed at their first use: before the jobs read them together.
    for (const char* lang : {"en_US", "ru_RU"}) LManager::Text(lang, "", 0);

    const auto start = std::chrono::steady_clock::now();
    {
        std::vector<std::thread> threads;
        for (size_t k = 1; k < jobs.size(); ++k) threads.emplace_back(Play, std::cref(o), std::ref(jobs[k]));
        Play(o, jobs[0]);
        for (std::thread& t : threads) t.join();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    locks.clear();
    // All jobs' runs in run order.
    std::vector<RunResult> results;
    int32_t deaths = 0;
    int failedSaves = 0;
    for (int64_t run = 0; run < o.runs; ++run) {
        const Job& job = jobs[static_cast<size_t>(run % o.jobs)];
        const size_t own = static_cast<size_t>(run / o.jobs);
        results.push_back(job.results[own]);
        if (traceFile.is_open()) traceFile << job.traces[own];
    }
    for (const Job& job : jobs) {
        deaths += job.deaths;
        failedSaves += job.failedSaves;
    }
    if (!temp.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(temp, ec);
    }

    if (o.json) {
        std::string out = "{\"runs\": [";
        for (size_t i = 0; i < results.size(); ++i) {
            const RunResult& r = results[i];
            out += (i ? ", " : "") + std::string("{\"seed\": ") + std::to_string(r.seed) +
                   ", \"floor\": " + std::to_string(r.floor) + ", \"rounds\": " + std::to_string(r.rounds) +
                   ", \"fights_won\": " + std::to_string(r.fightsWon) +
                   ", \"fights_lost\": " + std::to_string(r.fightsLost) + ", \"end\": " + JsonString(r.end) +
                   ", \"evolution\": " + std::to_string(r.evolution) + ", \"skills\": " + JsonList(r.skills) +
                   ", \"techniques\": " + JsonList(r.techniques) + ", \"eaten\": " + std::to_string(r.eaten) +
                   ", \"saves\": " + std::to_string(r.saves) + ", \"deepest_power\": " + JsonNumber(r.deepestPower) +
                   ", \"evil_spent\": " + JsonNumber(r.evilSpent) + ", \"shop_bought\": " + JsonList(r.shopBought) +
                   ", \"guardians\": " + JsonGuardians(r.guardians) +
                   ", \"failed_saves\": " + std::to_string(r.failedSaves) + ", \"cause\": " + JsonString(r.cause) +
                   ", \"evolution_name\": " + JsonString(r.evolutionName) +
                   ", \"evil_earned\": " + JsonNumber(r.evilEarned) + ", \"fights\": " + JsonFights(r.fights) + "}";
        }
        char tail[96];
        std::snprintf(tail, sizeof tail, "], \"deaths_in_profile\": %d, \"seconds\": %.3f}\n", deaths, seconds);
        out += tail;
        std::fputs(out.c_str(), stdout);
    } else {
        std::printf("%-20s %6s %7s %6s %6s  %s\n", "seed", "floor", "rounds", "won", "lost", "end");
        for (const RunResult& r : results)
            std::printf("%-20llu %6d %7d %6d %6d  %s\n", static_cast<unsigned long long>(r.seed), r.floor, r.rounds,
                        r.fightsWon, r.fightsLost, r.end.c_str());
        std::printf("deaths in profile: %d; %.3f s, %.1f runs per second\n", deaths, seconds,
                    seconds > 0 ? static_cast<double>(results.size()) / seconds : 0.0);
    }
    if (!o.report.empty() && !WriteReport(o.report, results)) {
        std::fprintf(stderr, "drevan-sim: cannot write %s\n", o.report.c_str());
        return 1;
    }
    if (failedSaves > 0) std::fprintf(stderr, "drevan-sim: %d saves failed\n", failedSaves);
    if (std::fflush(stdout) != 0) return 1;
    return failedSaves > 0 ? kSavesFailed : 0;
}
