#pragma once
// Opening a link in the system's browser. Only http:// and https:// links are opened. Each
// front end's build brings its own opener: the desktop's starts xdg-open directly (no shell),
// so a link can never run a command; the browser's opens a tab.
#include <memory>
#include <string>

namespace platform {

bool IsOpenableLink(const std::string& url);

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // False when the link is refused or the browser could not be started.
    virtual bool Open(const std::string& url) = 0;
};

// The front end's opener; defined once per build (DesktopLinks.cpp, or the browser front end's).
std::unique_ptr<LinkOpener> SystemLinkOpener();

}  // namespace platform
