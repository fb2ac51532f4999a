#pragma once
// Writes the game's files off the game thread. The game thread hands over finished bytes;
// one background thread replaces the files atomically, keeping only the latest snapshot
// of each file, so saving on every event never stalls a frame. Reads and existence tests
// see what was last handed over, written yet or not.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/DataFolder.h"
#include "platform/Result.h"

namespace platform {

class DebugLog;

class SaveWriter {
public:
    SaveWriter(const DataFolder& folder, DebugLog& log);
    // Writes what is still pending.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Replaces `name` with `bytes`; a later Write or Delete of the same file supersedes it.
    void Write(const std::string& name, std::string bytes);
    // Deletes `name`, dropping a write of it that has not been carried out.
    void Delete(const std::string& name);

    bool Exists(const std::string& name) const;
    Result<std::string> Read(const std::string& name) const;
    // Renames the file aside (DataFolder::KeepAside) once everything pending is written.
    Result<std::string> KeepAside(const std::string& name);

    // Waits until every pending change is on disk, then reports failures.
    void Flush();
    // Writes the failures the background thread met since the last call into the debug
    // log. Game thread only: the log is not shared with the writer.
    void ReportFailures();

private:
    struct Change {
        std::string name;
        std::optional<std::string> bytes;  // none: delete
        uint64_t serial = 0;
    };
    void Queue(const std::string& name, std::optional<std::string> bytes);
    void Run();

    const DataFolder& folder_;
    DebugLog& log_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    // Changes not yet carried out, in the order their files were first queued. A change
    // stays here while it is being written, so reads meanwhile still see it.
    std::vector<Change> pending_;
    uint64_t nextSerial_ = 1;
    bool stopping_ = false;
    std::vector<std::string> failures_;
    std::thread thread_;  // started by the first change
};

}  // namespace platform
