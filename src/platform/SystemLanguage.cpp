#include "platform/SystemLanguage.h"

#include <cctype>
#include <cstdlib>

namespace platform {

std::string SystemLanguage(const std::function<const char*(const char*)>& getenv) {
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = getenv(var);
        if (!v || !*v) continue;
        // LANGUAGE may list several ("uk:ru:en"); the first counts. "C" and "POSIX" name none.
        std::string value = v;
        value = value.substr(0, value.find(':'));
        std::string code;
        for (char c : value) {
            if (!std::isalpha(static_cast<unsigned char>(c))) break;
            code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        if (code.empty() || code == "c" || code == "posix") continue;
        return code;
    }
    return "en";
}

std::string SystemLanguage() {
    return SystemLanguage([](const char* name) { return std::getenv(name); });
}

}  // namespace platform
