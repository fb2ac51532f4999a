#include "platform/Links.h"

#include <cctype>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// In the browser the link opens in a tab of its own, which cannot reach back to the game.
EM_JS(void, dv_open_link, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });
#else
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;
#endif

namespace platform {

bool IsOpenableLink(const std::string& url) {
    std::string lower;
    for (char c : url.substr(0, 8)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool scheme = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
    if (!scheme) return false;
    for (unsigned char c : url)
        if (c < 0x21 || c == 0x7F) return false;  // no spaces or control characters
    return true;
}

bool XdgLinkOpener::Open(const std::string& url) {
    if (!IsOpenableLink(url)) return false;
#ifdef __EMSCRIPTEN__
    dv_open_link(url.c_str());
    return true;
#else
    pid_t pid;
    char prog[] = "xdg-open";
    std::string arg = url;
    char* argv[] = {prog, arg.data(), nullptr};
    if (posix_spawnp(&pid, prog, nullptr, nullptr, argv, environ) != 0) return false;
    // xdg-open hands the link to the browser and returns; don't leave a zombie.
    int status = 0;
    waitpid(pid, &status, WNOHANG);
    return true;
#endif
}

}  // namespace platform
