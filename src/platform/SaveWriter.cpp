#include "platform/SaveWriter.h"

#include <algorithm>
#include <cerrno>

#include "platform/DebugLog.h"

namespace platform {

namespace {
WriteProblem::Kind KindOf(int code) {
    switch (code) {
        case ENOSPC:
        case EDQUOT: return WriteProblem::Kind::kDiskFull;
        case EACCES:
        case EPERM:
        case EROFS: return WriteProblem::Kind::kNotWritable;
        case EWOULDBLOCK: return WriteProblem::Kind::kFolderTaken;  // DataLock::Keep
        default: return WriteProblem::Kind::kOther;
    }
}
}  // namespace

SaveWriter::SaveWriter(const DataFolder& folder, DebugLog& log, bool background)
    : folder_(folder), log_(log), background_(background) {}

SaveWriter::~SaveWriter() {
    if (!background_) {
        // A write that failed gets one last try before the process goes.
        std::unique_lock<std::mutex> lock(mutex_);
        QueueRetries();
        while (!pending_.empty()) WriteFront(lock);
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
    ReportWrites();
}

void SaveWriter::Write(const std::string& name, std::string bytes, std::string savedLine) {
    Queue(name, std::move(bytes), {}, std::move(savedLine));
}

void SaveWriter::Write(const std::string& name, Encoder encode, std::string savedLine) {
    Queue(name, std::nullopt, std::move(encode), std::move(savedLine));
}

void SaveWriter::Delete(const std::string& name) { Queue(name, std::nullopt, {}, {}); }

void SaveWriter::Queue(const std::string& name, std::optional<std::string> bytes, Encoder encode,
                       std::string savedLine) {
    ++changes_[name];
    {
        std::lock_guard<std::mutex> lock(mutex_);
        FileState& file = files_[name];
        if (!savedLine.empty()) {
            file.savedLine = std::move(savedLine);
            ++file.handedOver;
        }
        auto it = std::find_if(pending_.begin(), pending_.end(), [&](const Change& c) { return c.name == name; });
        if (it == pending_.end()) it = pending_.insert(pending_.end(), Change{name, {}, {}, 0, 0});
        it->bytes = std::move(bytes);
        it->encode = std::move(encode);
        it->serial = nextSerial_++;
        it->handedOver = file.handedOver;
    }
    if (!background_) {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!pending_.empty()) WriteFront(lock);
        return;
    }
    if (!thread_.joinable()) thread_ = std::thread(&SaveWriter::Run, this);
    wake_.notify_one();
}

uint64_t SaveWriter::Changes(const std::string& name) const {
    auto it = changes_.find(name);
    return it == changes_.end() ? 0 : it->second;
}

bool SaveWriter::Exists(const std::string& name) const {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const Change& c : pending_)
            if (c.name == name) return c.bytes || c.encode;
        auto it = files_.find(name);
        if (it != files_.end() && it->second.problem) return it->second.bytes.has_value();
    }
    // Nothing pending for this file, so the writer will not touch it meanwhile.
    return folder_.Exists(name);
}

Result<std::string> SaveWriter::Read(const std::string& name) const {
    Encoder encode;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const Change* change = nullptr;
        for (const Change& c : pending_)
            if (c.name == name) change = &c;
        const std::optional<std::string>* held = change ? &change->bytes : nullptr;
        auto it = files_.find(name);
        if (!held && it != files_.end() && it->second.problem) held = &it->second.bytes;
        if (change && change->encode) {
            encode = change->encode;
        } else if (held) {
            if (*held) return **held;
            return Error{name + " is deleted"};
        }
    }
    // Encoded outside the lock, so the writer is not held up meanwhile.
    if (encode) return encode();
    return folder_.Read(name);
}

Result<std::string> SaveWriter::KeepAside(const std::string& name) {
    Flush();
    ++changes_[name];
    return folder_.KeepAside(name);
}

Result<std::string> SaveWriter::KeepCopy(const std::string& name, const std::string& tag) {
    Flush();
    return folder_.KeepCopy(name, tag);
}

std::optional<WriteProblem> SaveWriter::Problem() const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& [name, file] : files_)
        if (file.problem) return file.problem;
    return storeProblem_;
}

void SaveWriter::SetStoreProblem(std::optional<WriteProblem> problem) {
    std::lock_guard<std::mutex> lock(mutex_);
    storeProblem_ = std::move(problem);
}

int SaveWriter::FailedWrites() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return failedWrites_;
}

void SaveWriter::UseLock(DataLock* lock) {
    std::lock_guard<std::mutex> guard(mutex_);
    lock_ = lock;
}

void SaveWriter::Flush() {
    {
        std::unique_lock<std::mutex> lock(mutex_);
        idle_.wait(lock, [this] { return pending_.empty(); });
    }
    ReportWrites();
}

void SaveWriter::WaitFor(const std::string& name) {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [&] {
        return std::none_of(pending_.begin(), pending_.end(), [&](const Change& c) { return c.name == name; });
    });
}

void SaveWriter::ReportWrites() {
    std::vector<std::string> lines;
    bool written = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        lines.swap(report_);
        written = written_ != writtenReported_;
        writtenReported_ = written_;
    }
    for (const std::string& line : lines) log_.Log(line);
    if (written && onWritten) onWritten();
}

void SaveWriter::Finished(const Change& change, const Status& done) {
    FileState& file = files_[change.name];
    if (done) {
        ++written_;
        file.problem.reset();
        file.bytes.reset();
        // A newer snapshot on disk saves the ones it superseded too.
        for (; file.reported < change.handedOver; ++file.reported) report_.push_back(file.savedLine);
        return;
    }
    ++failedWrites_;
    const WriteProblem::Kind kind =
        folder_.DanglingLink(change.name) ? WriteProblem::Kind::kDanglingLink : KindOf(done.code());
    file.problem = WriteProblem{change.name, kind, done.error()};
    file.bytes = change.bytes;
    report_.push_back((change.bytes ? "Cannot save " : "Cannot delete ") + change.name +
                      ", the old file stays: " + done.error());
}

void SaveWriter::QueueRetries() {
    for (const auto& entry : files_) {
        const std::string& name = entry.first;
        const FileState& file = entry.second;
        if (!file.problem || !file.bytes) continue;
        const bool queued =
            std::any_of(pending_.begin(), pending_.end(), [&](const Change& c) { return c.name == name; });
        if (!queued) pending_.push_back(Change{name, file.bytes, {}, nextSerial_++, file.handedOver});
    }
}

void SaveWriter::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    bool retriedAtStop = false;
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
        // A write that failed gets one last try before the process goes.
        if (pending_.empty() && !retriedAtStop) {
            retriedAtStop = true;
            QueueRetries();
        }
        if (pending_.empty()) return;  // stopping, and everything is written
        WriteFront(lock);
    }
}

void SaveWriter::WriteFront(std::unique_lock<std::mutex>& lock) {
    Change change = pending_.front();
    DataLock* held = lock_;
    lock.unlock();
    if (change.encode) change.bytes = change.encode();
    Status done = held ? held->Keep() : Ok();
    if (done) done = change.bytes ? folder_.Replace(change.name, *change.bytes) : folder_.Delete(change.name);
    // On a full disk the player's progress outweighs the copy of the save before it.
    const std::string backup = change.name + ".bak";
    if (change.bytes && !done.ok() && KindOf(done.code()) == WriteProblem::Kind::kDiskFull && folder_.Exists(backup) &&
        folder_.Delete(backup).ok())
        done = folder_.Replace(change.name, *change.bytes);
    lock.lock();
    Finished(change, done);
    // A file deleted may have freed the space a failed write lacked.
    if (!change.bytes && done.ok()) QueueRetries();
    // A newer snapshot of the file arrived meanwhile: it goes to the back, so a file
    // saved on every frame cannot hold up the others.
    auto it = std::find_if(pending_.begin(), pending_.end(), [&](const Change& c) { return c.name == change.name; });
    if (it->serial == change.serial) {
        pending_.erase(it);
    } else {
        Change newer = std::move(*it);
        pending_.erase(it);
        pending_.push_back(std::move(newer));
    }
    idle_.notify_all();
}

}  // namespace platform
