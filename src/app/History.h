#pragma once
// The Hall of Fame's history: every ended run, one JSON object a line, in history.jsonl in
// the data folder. It is no game file: written through the same atomic writer, kept aside
// when damaged, and its loss or damage never touches the profile or the run's save.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class DebugLog;
class SaveWriter;
}  // namespace platform

struct RunRecord {
    std::string when;  // local date and time, 2026-12-24T04:06:11
    std::string name;
    int64_t floor = 0;
    int64_t rounds = 0;
    int64_t fightsWon = 0;
    int64_t fightsLost = 0;
    std::string cause;      // as the player read it then: the monster's name, a guardian's, ...
    std::string causeCode;  // the same as a code (app/DeathCause.h); empty in lines written before codes
    std::string evolution;
    std::array<int64_t, 10> skills{};  // grades, Appraisal .. Vanity
    int64_t evil = 0;                  // evil points earned in the run
    int64_t death = 0;                 // the player's death count with this one
};

namespace history {

inline constexpr const char* kFileName = "history.jsonl";
// The oldest lines go beyond this many: the file stays well under a game file's size limit.
inline constexpr std::size_t kMaxRuns = 500;

std::string Line(const RunRecord& run);
// None for a line that is not a run's record.
std::optional<RunRecord> Parse(const std::string& line);

struct Contents {
    std::vector<RunRecord> runs;  // oldest first
    int damagedLines = 0;
};
Contents Split(const std::string& bytes);

// The runs kept, oldest first; none when the file is missing or cannot be read. A death is
// written before the profile counts it, so a killed game may leave lines beyond the
// profile's `deaths`, and the next death's line under the same number: the last line of
// each number stands, and none beyond `deaths`.
std::vector<RunRecord> Load(const platform::SaveWriter& files, int64_t deaths);
// Appends the run, dropping the oldest beyond kMaxRuns. A file with damaged lines is kept
// aside first and the readable runs go on in a new one; one that cannot be kept aside is
// left alone and the run is not added. `written` holds the file as this process last wrote
// it: a file still the same is not read line by line again.
void Append(platform::SaveWriter& files, platform::DebugLog& log, const RunRecord& run, std::string& written);

// The best `count` runs by floor (the earlier of equal ones first) and the last `count`, newest first.
std::vector<RunRecord> Best(const std::vector<RunRecord>& runs, std::size_t count);
std::vector<RunRecord> Last(const std::vector<RunRecord>& runs, std::size_t count);

// The local date and time of now, as `when` holds it.
std::string Now();

}  // namespace history
