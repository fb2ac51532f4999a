#pragma once
// Opening a link in the system's browser. Only http:// and https:// links are opened,
// by starting xdg-open directly (no shell), so a link can never run a command; in the
// browser, by opening a tab.
#include <string>

namespace platform {

bool IsOpenableLink(const std::string& url);

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // False when the link is refused or the browser could not be started.
    virtual bool Open(const std::string& url) = 0;
};

class XdgLinkOpener : public LinkOpener {
public:
    bool Open(const std::string& url) override;
};

}  // namespace platform
