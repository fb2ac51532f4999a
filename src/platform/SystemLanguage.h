#pragma once
// The language the system is set to, asked once, on the first start, to choose the game's.
#include <functional>
#include <string>

namespace platform {

// The system's language as a lower-case code ("ru", "en", "uk"), from the first set of
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG; "en" when none names one. `getenv` is
// replaceable for tests.
std::string SystemLanguage(const std::function<const char*(const char*)>& getenv);
std::string SystemLanguage();

}  // namespace platform
