// The browser's way of opening a link: a tab of its own, which cannot reach back to the game.
#include <emscripten.h>

#include "platform/Links.h"

namespace {

EM_JS(void, dv_open_link, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });

class TabLinkOpener : public platform::LinkOpener {
public:
    bool Open(const std::string& url) override {
        if (!platform::IsOpenableLink(url)) return false;
        dv_open_link(url.c_str());
        return true;
    }
};

}  // namespace

namespace platform {

std::unique_ptr<LinkOpener> SystemLinkOpener() { return std::make_unique<TabLinkOpener>(); }

}  // namespace platform
