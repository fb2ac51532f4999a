#pragma once
// The game's private data folder. Every write is an atomic replace: NAME.tmp is written,
// flushed and synced, then renamed over NAME, so a crash leaves the old file or the new.
#include <string>

#include "platform/Result.h"

namespace platform {

class DataFolder {
public:
    explicit DataFolder(std::string path);
    const std::string& Path() const { return path_; }

    bool Exists(const std::string& name) const;
    Status Replace(const std::string& name, const std::string& bytes) const;
    Result<std::string> Read(const std::string& name) const;
    Status Delete(const std::string& name) const;
    // Renames NAME to NAME.unreadable-<n> with the first free n; gives the new name.
    Result<std::string> KeepAside(const std::string& name) const;

    // $XDG_DATA_HOME/drevan, or ~/.local/share/drevan.
    static std::string DefaultPath();

private:
    std::string FullPath(const std::string& name) const;
    std::string path_;
};

// Writes bytes to path through path.tmp, fsync and rename. Creates missing folders.
Status ReplaceFileAtomically(const std::string& path, const std::string& bytes);
Result<std::string> ReadWholeFile(const std::string& path);

}  // namespace platform
