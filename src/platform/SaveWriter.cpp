#include "platform/SaveWriter.h"

#include <algorithm>

#include "platform/DebugLog.h"

namespace platform {

SaveWriter::SaveWriter(const DataFolder& folder, DebugLog& log) : folder_(folder), log_(log) {}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
    ReportFailures();
}

void SaveWriter::Write(const std::string& name, std::string bytes) { Queue(name, std::move(bytes)); }

void SaveWriter::Delete(const std::string& name) { Queue(name, std::nullopt); }

void SaveWriter::Queue(const std::string& name, std::optional<std::string> bytes) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = std::find_if(pending_.begin(), pending_.end(), [&](const Change& c) { return c.name == name; });
        if (it == pending_.end()) it = pending_.insert(pending_.end(), Change{name, {}, 0});
        it->bytes = std::move(bytes);
        it->serial = nextSerial_++;
    }
    if (!thread_.joinable()) thread_ = std::thread(&SaveWriter::Run, this);
    wake_.notify_one();
}

bool SaveWriter::Exists(const std::string& name) const {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const Change& c : pending_)
            if (c.name == name) return c.bytes.has_value();
    }
    // Nothing pending for this file, so the writer will not touch it meanwhile.
    return folder_.Exists(name);
}

Result<std::string> SaveWriter::Read(const std::string& name) const {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const Change& c : pending_) {
            if (c.name != name) continue;
            if (c.bytes) return *c.bytes;
            return Error{name + " is deleted"};
        }
    }
    return folder_.Read(name);
}

Result<std::string> SaveWriter::KeepAside(const std::string& name) {
    Flush();
    return folder_.KeepAside(name);
}

void SaveWriter::Flush() {
    {
        std::unique_lock<std::mutex> lock(mutex_);
        idle_.wait(lock, [this] { return pending_.empty(); });
    }
    ReportFailures();
}

void SaveWriter::ReportFailures() {
    std::vector<std::string> lines;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        lines.swap(failures_);
    }
    for (const std::string& line : lines) log_.Log(line);
}

void SaveWriter::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
        if (pending_.empty()) return;  // stopping, and everything is written
        const Change change = pending_.front();
        lock.unlock();
        const Status done = change.bytes ? folder_.Replace(change.name, *change.bytes) : folder_.Delete(change.name);
        lock.lock();
        if (!done.ok())
            failures_.push_back((change.bytes ? "Cannot save " : "Cannot delete ") + change.name +
                                ", the old file stays: " + done.error());
        // A newer snapshot of the file arrived meanwhile: it goes to the back, so a file
        // saved on every frame cannot hold up the others.
        auto it =
            std::find_if(pending_.begin(), pending_.end(), [&](const Change& c) { return c.name == change.name; });
        if (it->serial == change.serial) {
            pending_.erase(it);
        } else {
            Change newer = std::move(*it);
            pending_.erase(it);
            pending_.push_back(std::move(newer));
        }
        if (pending_.empty()) idle_.notify_all();
    }
}

}  // namespace platform
