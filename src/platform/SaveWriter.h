#pragma once
// Writes the game's files off the game thread. The game thread hands over finished bytes;
// one background thread replaces the files atomically, keeping only the latest snapshot
// of each file, so saving on every event never stalls a frame. A record may be handed over
// as an encoder of its snapshot instead: it is encoded only when written or read, so a
// snapshot superseded before its turn costs no encoding. Reads and existence tests
// see what was last handed over, written yet or not, and go on seeing it while the file's
// latest write failed: the state in memory is the truth until a write of it succeeds.
// The game thread learns, once a frame, which writes failed and which are done.
// Without the background thread (a browser has none without cross-origin isolation) each
// change is carried out at once, on the game thread, by the same rules.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/DataFolder.h"
#include "platform/Result.h"

namespace platform {

class DebugLog;

// Why a file's latest write failed.
struct WriteProblem {
    enum class Kind { kDiskFull, kNotWritable, kDanglingLink, kFolderTaken, kOther };
    std::string file;
    Kind kind = Kind::kOther;
    std::string detail;
};

class SaveWriter {
public:
    SaveWriter(const DataFolder& folder, DebugLog& log, bool background = true);
    // Writes what is still pending.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Replaces `name` with `bytes`; a later Write or Delete of the same file supersedes it.
    // `savedLine` goes to the debug log once these bytes, or newer ones, are on disk.
    void Write(const std::string& name, std::string bytes, std::string savedLine = {});
    // Makes a file's bytes. It runs on the writer's thread, so it owns what it encodes.
    using Encoder = std::function<std::string()>;
    // As above, with the bytes made by `encode` when they are first needed.
    void Write(const std::string& name, Encoder encode, std::string savedLine = {});
    // Deletes `name`, dropping a write of it that has not been carried out.
    void Delete(const std::string& name);

    bool Exists(const std::string& name) const;
    // Counts the writes, deletes and renames of `name` asked for: while it stands still, the
    // file reads as it did. Game thread only.
    uint64_t Changes(const std::string& name) const;
    Result<std::string> Read(const std::string& name) const;
    // Renames the file aside (DataFolder::KeepAside) once everything pending is written.
    Result<std::string> KeepAside(const std::string& name);
    // Keeps a copy beside the file (DataFolder::KeepCopy) once everything pending is written.
    Result<std::string> KeepCopy(const std::string& name, const std::string& tag);

    // None while every file's latest write succeeded and the store behind the folder took them.
    std::optional<WriteProblem> Problem() const;
    // What the store the folder is copied into last said (the browser's): none when it took
    // everything.
    void SetStoreProblem(std::optional<WriteProblem> problem);
    // Called from ReportWrites once writes reached the disk since its last call.
    std::function<void()> onWritten;
    // Write attempts that failed in this process.
    int FailedWrites() const;
    // Every change first makes sure the folder is still this process's (DataLock::Keep);
    // one made while it is not fails as a write does. Without a lock (tests) none is checked.
    void UseLock(DataLock* lock);

    // Waits until every pending change is carried out, then reports.
    void Flush();
    // Waits until the changes of `name` handed over are carried out (written or failed),
    // reporting nothing: the others go on behind.
    void WaitFor(const std::string& name);
    // Writes into the debug log the failures the background thread met and the saved
    // lines of the writes it finished, since the last call. Game thread only: the log is
    // not shared with the writer.
    void ReportWrites();

private:
    struct Change {
        std::string name;
        std::optional<std::string> bytes;  // none, and no encoder: delete
        Encoder encode;
        uint64_t serial = 0;
        uint64_t handedOver = 0;  // the file's saved lines handed over up to this change
    };
    // What the game thread knows of one file.
    struct FileState {
        std::string savedLine;
        uint64_t handedOver = 0;  // writes with a saved line
        uint64_t reported = 0;    // of them, the ones known to be on disk
        std::optional<WriteProblem> problem;
        std::optional<std::string> bytes;  // the last handed over, while `problem` holds
    };
    void Queue(const std::string& name, std::optional<std::string> bytes, Encoder encode, std::string savedLine);
    void Finished(const Change& change, const Status& done);
    // Queues again the last bytes of every file whose latest write failed.
    void QueueRetries();
    // Carries out the change at the front; `lock` is held before and after.
    void WriteFront(std::unique_lock<std::mutex>& lock);
    void Run();

    const DataFolder& folder_;
    DebugLog& log_;
    const bool background_;
    std::optional<WriteProblem> storeProblem_;
    DataLock* lock_ = nullptr;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    // Changes not yet carried out, in the order their files were first queued. A change
    // stays here while it is being written, so reads meanwhile still see it.
    std::vector<Change> pending_;
    std::map<std::string, FileState> files_;
    uint64_t nextSerial_ = 1;
    std::map<std::string, uint64_t> changes_;  // game thread only
    bool stopping_ = false;
    int failedWrites_ = 0;
    uint64_t written_ = 0;  // writes that reached the disk
    uint64_t writtenReported_ = 0;
    std::vector<std::string> report_;
    std::thread thread_;  // started by the first change
};

}  // namespace platform
