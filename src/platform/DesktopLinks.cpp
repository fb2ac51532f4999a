// The desktop's way of opening a link: xdg-open, started without a shell.
#include <spawn.h>
#include <sys/wait.h>

#include "platform/Links.h"

extern char** environ;

namespace platform {

namespace {

class XdgLinkOpener : public LinkOpener {
public:
    bool Open(const std::string& url) override {
        if (!IsOpenableLink(url)) return false;
        pid_t pid;
        char prog[] = "xdg-open";
        std::string arg = url;
        char* argv[] = {prog, arg.data(), nullptr};
        if (posix_spawnp(&pid, prog, nullptr, nullptr, argv, environ) != 0) return false;
        // xdg-open hands the link to the browser and returns; don't leave a zombie.
        int status = 0;
        waitpid(pid, &status, WNOHANG);
        return true;
    }
};

}  // namespace

std::unique_ptr<LinkOpener> SystemLinkOpener() { return std::make_unique<XdgLinkOpener>(); }

}  // namespace platform
