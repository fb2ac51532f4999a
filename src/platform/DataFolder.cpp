#include "platform/DataFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace platform {

namespace fs = std::filesystem;

namespace {
std::string ErrnoText(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

bool SafeName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}
}  // namespace

Status ReplaceFileAtomically(const std::string& path, const std::string& bytes) {
    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    const std::string tmp = path + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Error{ErrnoText("cannot create", tmp)};
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            Error e{ErrnoText("cannot write", tmp)};
            ::close(fd);
            ::unlink(tmp.c_str());
            return e;
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        Error e{ErrnoText("cannot sync", tmp)};
        ::close(fd);
        ::unlink(tmp.c_str());
        return e;
    }
    if (::close(fd) != 0) {
        Error e{ErrnoText("cannot close", tmp)};
        ::unlink(tmp.c_str());
        return e;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        Error e{ErrnoText("cannot replace", path)};
        ::unlink(tmp.c_str());
        return e;
    }
    // Make the rename itself durable.
    const std::string dir = parent.empty() ? std::string(".") : parent.string();
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return Ok();
}

Result<std::string> ReadWholeFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Error{ErrnoText("cannot open", path)};
    std::string out;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            Error e{ErrnoText("cannot read", path)};
            ::close(fd);
            return e;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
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

Status DataFolder::Replace(const std::string& name, const std::string& bytes) const {
    if (!SafeName(name)) return Error{"bad file name: " + name};
    return ReplaceFileAtomically(FullPath(name), bytes);
}

Result<std::string> DataFolder::Read(const std::string& name) const {
    if (!SafeName(name)) return Error{"bad file name: " + name};
    return ReadWholeFile(FullPath(name));
}

Status DataFolder::Delete(const std::string& name) const {
    if (!SafeName(name)) return Error{"bad file name: " + name};
    if (::unlink(FullPath(name).c_str()) != 0 && errno != ENOENT)
        return Error{ErrnoText("cannot delete", FullPath(name))};
    return Ok();
}

Result<std::string> DataFolder::KeepAside(const std::string& name) const {
    if (!SafeName(name)) return Error{"bad file name: " + name};
    for (int n = 1; n < 100000; ++n) {
        const std::string aside = name + ".unreadable-" + std::to_string(n);
        struct stat st;
        if (::stat(FullPath(aside).c_str(), &st) == 0) continue;
        if (::rename(FullPath(name).c_str(), FullPath(aside).c_str()) != 0)
            return Error{ErrnoText("cannot rename", FullPath(name))};
        return aside;
    }
    return Error{"no free name to keep " + name + " aside"};
}

std::string DataFolder::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return std::string(xdg) + "/drevan";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/drevan";
}

}  // namespace platform
