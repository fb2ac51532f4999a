#include "platform/DataFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace platform {

namespace fs = std::filesystem;

namespace {

Error Fail(const std::string& what, const std::string& path, int code) {
    return Error{what + " " + path + ": " + std::strerror(code), code};
}

int Injected(const FileFault& fault, FileStep step, const std::string& path) { return fault ? fault(step, path) : 0; }

bool SafeName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

std::string FolderOf(const std::string& path) {
    const std::string parent = fs::path(path).parent_path().string();
    return parent.empty() ? std::string(".") : parent;
}

// Makes the renames in a folder last; gives the errno, or 0.
int SyncFolder(const std::string& dir, const FileFault& fault) {
    if (const int e = Injected(fault, FileStep::kSyncFolder, dir)) return e;
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int e = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return e;
}

// Writes bytes into a new temporary beside `path` and syncs it; gives its name. Nothing is
// left behind on failure.
Result<std::string> WriteTemporary(const std::string& path, const std::string& bytes, mode_t mode,
                                   const FileFault& fault, bool sync = true) {
    std::string tmp = path + ".tmp-XXXXXX";
    const int injected = Injected(fault, FileStep::kOpen, path);
    const int fd = injected ? -1 : ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return Fail("cannot create", path + ".tmp-XXXXXX", injected ? injected : errno);
    auto fail = [&](const char* what, int code) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return Fail(what, tmp, code);
    };
    if (::fchmod(fd, mode) != 0) return fail("cannot set the mode of", errno);
    const int shortWrite = Injected(fault, FileStep::kShortWrite, path);
    const size_t end = shortWrite ? bytes.size() / 2 : bytes.size();
    if (const int e = Injected(fault, FileStep::kWrite, path)) return fail("cannot write", e);
    for (size_t done = 0; done < end;) {
        const ssize_t n = ::write(fd, bytes.data() + done, end - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("cannot write", errno);
        }
        done += static_cast<size_t>(n);
    }
    if (shortWrite) return fail("cannot write", shortWrite);
    if (sync) {
        if (const int e = Injected(fault, FileStep::kSync, path)) return fail("cannot sync", e);
        if (::fsync(fd) != 0) return fail("cannot sync", errno);
    }
    if (::close(fd) != 0) {
        const int e = errno;
        ::unlink(tmp.c_str());
        return Fail("cannot close", tmp, e);
    }
    return tmp;
}

// A hard link from `to` to the file at `from` (through a symbolic link); gives the errno, or 0.
int Link(const std::string& from, const std::string& to, const FileFault& fault) {
    if (const int e = Injected(fault, FileStep::kBackup, from)) return e;
    return ::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

bool LinksUnavailable(int e) { return e == EXDEV || e == EPERM || e == EMLINK || e == EOPNOTSUPP; }

// Makes `bak` hold what `from` holds now, without a moment where `bak` is missing: a hard
// link, or where links cannot be made a copy, under a temporary name renamed over `bak`.
// The name takes the unique ending of the save's own temporary; a link never replaces a
// file already there.
Status Backup(const std::string& from, mode_t mode, const std::string& bak, const std::string& unique,
              const FileFault& fault) {
    std::string tmp = bak + unique;
    if (const int e = Link(from, tmp, fault)) {
        if (!LinksUnavailable(e)) return Fail("cannot back up", from, e);
        auto bytes = ReadWholeFile(from);
        if (!bytes) return Error{bytes.error(), bytes.code()};
        auto copy = WriteTemporary(bak, *bytes, mode, nullptr);
        if (!copy) return Error{copy.error(), copy.code()};
        tmp = *copy;
    }
    if (::rename(tmp.c_str(), bak.c_str()) != 0) {
        const int e = errno;
        ::unlink(tmp.c_str());
        return Fail("cannot back up as", bak, e);
    }
    return Ok();
}

Status Install(const std::string& tmp, const std::string& path, const FileFault& fault, bool sync = true) {
    const int injected = Injected(fault, FileStep::kRename, path);
    if (injected || ::rename(tmp.c_str(), path.c_str()) != 0) {
        const int e = injected ? injected : errno;
        ::unlink(tmp.c_str());
        return Fail("cannot replace", path, e);
    }
    if (!sync) return Ok();
    if (const int e = SyncFolder(FolderOf(path), fault)) return Fail("cannot sync the folder of", path, e);
    return Ok();
}

// What a killed writer leaves: NAME.tmp-XXXXXX.
bool Temporary(const std::string& name) {
    const size_t at = name.rfind(".tmp-");
    return at != std::string::npos && at > 0 && name.size() == at + 11;
}

}  // namespace

Result<std::string> WriteTarget(const std::string& full) {
    struct stat st;
    if (::lstat(full.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return full;
    if (char* real = ::realpath(full.c_str(), nullptr)) {
        const std::string target = real;
        std::free(real);
        if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return target;
        return Error{full + " links to " + target + ", which is no regular file", EINVAL};
    }
    std::error_code ec;
    fs::path to = fs::read_symlink(full, ec);
    if (ec) return Fail("cannot follow the link", full, ec.value());
    if (to.is_relative()) to = fs::path(FolderOf(full)) / to;
    char* folder = ::realpath(to.parent_path().c_str(), nullptr);
    if (!folder) return Fail("cannot follow the link", full, ENOENT);
    const std::string target = std::string(folder) + "/" + to.filename().string();
    std::free(folder);
    if (::lstat(target.c_str(), &st) == 0) return Error{full + " links to " + target + ", which is unreachable", ELOOP};
    return target;
}

Status ReplaceFileAtomically(const std::string& path, const std::string& bytes) {
    std::error_code ec;
    fs::create_directories(FolderOf(path), ec);
    auto tmp = WriteTemporary(path, bytes, 0644, nullptr);
    if (!tmp) return Error{tmp.error(), tmp.code()};
    return Install(*tmp, path, nullptr);
}

Result<std::string> ReadWholeFile(const std::string& path, std::size_t limit) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Fail("cannot open", path, errno);
    auto tooLarge = [&] {
        ::close(fd);
        return Error{path + " is larger than " + std::to_string(limit) + " bytes", EFBIG};
    };
    struct stat st;
    if (::fstat(fd, &st) == 0 && static_cast<uint64_t>(st.st_size) > limit) return tooLarge();
    std::string out;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            Error e = Fail("cannot read", path, errno);
            ::close(fd);
            return e;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
        if (out.size() > limit) return tooLarge();  // it grew while being read
    }
    ::close(fd);
    return out;
}

DataFolder::DataFolder(std::string path) : path_(std::move(path)) {}

std::string DataFolder::FullPath(const std::string& name) const { return path_ + "/" + name; }

bool DataFolder::Exists(const std::string& name) const {
    if (!SafeName(name)) return false;
    struct stat st;
    return ::stat(FullPath(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DataFolder::DanglingLink(const std::string& name) const {
    if (!SafeName(name)) return false;
    struct stat st;
    return ::lstat(FullPath(name).c_str(), &st) == 0 && S_ISLNK(st.st_mode) && !WriteTarget(FullPath(name));
}

Status DataFolder::Replace(const std::string& name, const std::string& bytes) const {
    if (!SafeName(name)) return Error{"bad file name: " + name};
    // A file the game would refuse to read back is never written.
    if (bytes.size() > kMaxFileSize)
        return Error{name + " would be " + std::to_string(bytes.size()) + " bytes, over the " +
                         std::to_string(kMaxFileSize) + " the game reads",
                     EFBIG};
    const std::string full = FullPath(name);
    // The player's link stays: the file it points to is replaced, in its own folder.
    auto linked = WriteTarget(full);
    if (!linked) return Error{linked.error(), linked.code()};
    const std::string target = *linked;
    struct stat st;
    const bool exists = ::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    const mode_t mode = exists ? (st.st_mode & 07777) : 0644;
    std::error_code ec;
    fs::create_directories(path_, ec);
    auto tmp = WriteTemporary(target, bytes, mode, fault, sync);
    if (!tmp) return Error{tmp.error(), tmp.code()};
    // The save matters more than the copy of the one before: a copy that cannot be made
    // leaves the older .bak.
    if (exists) Backup(target, mode, full + ".bak", tmp->substr(target.size()), fault);
    Status done = Install(*tmp, target, fault, sync);
    if (done && sync && FolderOf(target) != path_)
        if (const int e = SyncFolder(path_, fault)) return Fail("cannot sync", path_, e);
    return done;
}

Result<std::string> DataFolder::Read(const std::string& name) const {
    if (!SafeName(name)) return Error{"bad file name: " + name};
    if (const int e = Injected(fault, FileStep::kRead, FullPath(name))) return Fail("cannot read", FullPath(name), e);
    return ReadWholeFile(FullPath(name), kMaxFileSize);
}

Status DataFolder::Delete(const std::string& name) const {
    if (!SafeName(name)) return Error{"bad file name: " + name};
    // The last copy goes first: a file that is gone would otherwise come back from it.
    const std::string bak = FullPath(name + ".bak");
    if (::unlink(bak.c_str()) != 0 && errno != ENOENT) return Fail("cannot delete", bak, errno);
    // The player's link stays, as for a write.
    auto target = WriteTarget(FullPath(name));
    if (!target) return Ok();  // nothing of the game's is there
    if (::unlink(target->c_str()) != 0 && errno != ENOENT) return Fail("cannot delete", *target, errno);
    return Ok();
}

Result<std::string> DataFolder::KeepAside(const std::string& name) const {
    if (!SafeName(name)) return Error{"bad file name: " + name};
    for (int n = 1; n < 100000; ++n) {
        const std::string aside = name + ".unreadable-" + std::to_string(n);
        struct stat st;
        if (::stat(FullPath(aside).c_str(), &st) == 0) continue;
        if (::rename(FullPath(name).c_str(), FullPath(aside).c_str()) != 0)
            return Fail("cannot rename", FullPath(name), errno);
        return aside;
    }
    return Error{"no free name to keep " + name + " aside"};
}

Result<std::string> DataFolder::KeepCopy(const std::string& name, const std::string& tag) const {
    if (!SafeName(name) || !SafeName(tag)) return Error{"bad file name: " + name + "." + tag};
    const std::string full = FullPath(name);
    // The copy's name is claimed by a link, which never replaces a file already there.
    std::string source = full;
    for (int n = 1; n < 100000; ++n) {
        const std::string copy = name + "." + tag + "-" + std::to_string(n);
        const int e = Link(source, FullPath(copy), source == full ? fault : nullptr);
        if (e == EEXIST) continue;
        if (e && source == full && LinksUnavailable(e)) {
            auto bytes = ReadWholeFile(full);
            if (!bytes) return Error{bytes.error(), bytes.code()};
            auto tmp = WriteTemporary(full + "." + tag, *bytes, 0644, nullptr);
            if (!tmp) return Error{tmp.error(), tmp.code()};
            source = *tmp;
            --n;
            continue;
        }
        if (source != full) ::unlink(source.c_str());
        if (e) return Fail("cannot keep a copy of", full, e);
        if (const int s = SyncFolder(path_, nullptr)) return Fail("cannot sync", path_, s);
        return copy;
    }
    if (source != full) ::unlink(source.c_str());
    return Error{"no free name to keep a copy of " + name};
}

std::string DataFolder::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return std::string(xdg) + "/drevan";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/drevan";
}

namespace {

std::string LockPath(const DataFolder& folder) { return folder.Path() + "/drevan.lock"; }

// Opens and locks the folder's lock file; gives its descriptor.
Result<int> Lock(const DataFolder& folder) {
    // The longest name the game makes there (MySaveData.dat.bak.unreadable-99999 and the
    // like) must fit in the longest path the system takes, 4096 bytes with its end.
    constexpr std::size_t kLongestName = 48;
    constexpr std::size_t kLongestPath = 4095;
    if (folder.Path().size() + 1 + kLongestName > kLongestPath)
        return Error{"the data folder's path is too long to save in (" + std::to_string(folder.Path().size()) +
                         " characters): choose a shorter one with --data-dir",
                     ENAMETOOLONG};
    std::error_code ec;
    fs::create_directories(folder.Path(), ec);
    const std::string path = LockPath(folder);
    if (const int e = Injected(folder.fault, FileStep::kLock, path)) return Fail("cannot lock", path, e);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return Fail("cannot create", path, errno);
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Error{"cannot lock " + path + ": it is no regular file", EINVAL};
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int e = errno;
        ::close(fd);
        return Fail("cannot lock", path, e);
    }
    return fd;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

Status DataLock::Keep() {
    struct stat held, named;
    if (fd_ >= 0 && ::fstat(fd_, &held) == 0 && ::stat(LockPath(folder_).c_str(), &named) == 0 && SameFile(held, named))
        return Ok();
    auto fd = Lock(folder_);
    if (!fd) {
        if (fd.code() == EWOULDBLOCK)
            return Error{"another Drevan has taken the data folder " + folder_.Path() + "; saves stop", EWOULDBLOCK};
        return Error{fd.error(), fd.code()};
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = *fd;
    return Ok();
}

Result<DataLock> DataLock::Take(const DataFolder& folder) {
    auto fd = Lock(folder);
    if (!fd) return Error{fd.error(), fd.code()};
    // Only a process that held the folder could have been writing these.
    if (DIR* dir = ::opendir(folder.Path().c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            struct stat st;
            const std::string file = folder.Path() + "/" + name;
            if (Temporary(name) && ::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(file.c_str());
        }
        ::closedir(dir);
    }
    return DataLock(DataFolder(folder.Path()), *fd);
}

DataLock::~DataLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform
