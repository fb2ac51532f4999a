#pragma once
// The game's private data folder. Every write is an atomic replace: a unique NAME.tmp-XXXXXX
// is written and synced, the file it replaces becomes NAME.bak, then the temporary is
// renamed over NAME and the folder is synced, so a crash leaves the old file or the new
// and NAME is never missing. A game file that is a symbolic link is written through to
// its target, and deleting it deletes the target; a link into a folder that is gone, or to
// anything but a regular file, is left alone. Files over kMaxFileSize are not read.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "platform/Result.h"

namespace platform {

// The file operations a fault can be injected into (tests).
enum class FileStep { kOpen, kWrite, kShortWrite, kSync, kBackup, kRename, kSyncFolder, kRead, kLock };
// Gives the errno to fail `step` on `path` with, or 0 to let it run. At kShortWrite the
// first half of the bytes is written before the failure.
using FileFault = std::function<int(FileStep step, const std::string& path)>;

constexpr std::size_t kMaxFileSize = 1 << 20;  // no game file comes near it

class DataFolder {
public:
    explicit DataFolder(std::string path);
    const std::string& Path() const { return path_; }

    bool Exists(const std::string& name) const;
    Status Replace(const std::string& name, const std::string& bytes) const;
    // Refuses a file over kMaxFileSize without reading it.
    Result<std::string> Read(const std::string& name) const;
    // Deletes NAME.bak, then NAME.
    Status Delete(const std::string& name) const;
    // Renames NAME to NAME.unreadable-<n> with the first free n; gives the new name.
    Result<std::string> KeepAside(const std::string& name) const;
    // Makes NAME.<tag>-<n> (first free n) a hard link to NAME, or a copy of it, and leaves
    // NAME where it is; gives the new name.
    Result<std::string> KeepCopy(const std::string& name, const std::string& tag) const;
    // NAME is a symbolic link that cannot be written through.
    bool DanglingLink(const std::string& name) const;

    // $XDG_DATA_HOME/drevan, or ~/.local/share/drevan.
    static std::string DefaultPath();

    FileFault fault;  // null but in tests
    // Off: a replace is still atomic but waits for no disk, for a folder whose files need
    // not outlive a power cut (the simulator's).
    bool sync = true;

private:
    std::string FullPath(const std::string& name) const;
    std::string path_;
};

// Holds the data folder for one game process: an exclusive lock on its lock file, for as
// long as the object lives. Creates the folder if missing.
class DataLock {
public:
    // Fails with code EWOULDBLOCK when another process holds the folder. Taking it removes
    // the temporaries a killed process left behind.
    static Result<DataLock> Take(const DataFolder& folder);
    DataLock(DataLock&& other) noexcept : folder_(std::move(other.folder_)), fd_(other.fd_) { other.fd_ = -1; }
    DataLock& operator=(DataLock&&) = delete;
    ~DataLock();

    // Whether the lock file the folder's path names now is still the one held: a lock file
    // deleted or replaced, or the folder moved, is taken again at the path; fails when
    // another process holds it there.
    Status Keep();

private:
    DataLock(DataFolder folder, int fd) : folder_(std::move(folder)), fd_(fd) {}
    DataFolder folder_;
    int fd_;
};

// Where a write or delete of `path` acts: the file itself, or for a symbolic link its
// target, which may be missing in a folder that is there. A link to a folder that is gone,
// or to anything but a regular file (a device, a pipe), is refused: writing there would
// replace it or never end.
Result<std::string> WriteTarget(const std::string& path);
// Writes bytes to path through a unique path.tmp-XXXXXX, fsync and rename, then syncs the
// folder. Creates missing folders.
Status ReplaceFileAtomically(const std::string& path, const std::string& bytes);
Result<std::string> ReadWholeFile(const std::string& path, std::size_t limit = std::numeric_limits<std::size_t>::max());

}  // namespace platform
