/*
 * Gives the text tables their default source of the system language and finds arrays by name.
 */
#include "game/TextTables.h"

#include "platform/SystemLanguage.h"

TextTables::TextTables() : systemLanguage([] { return platform::SystemLanguage(); }) {}

std::span<std::string> TextTables::Array(std::string_view name) {
    for (const ArrayShape& a : kArrays)
        if (a.name == name) return a.in(*this);
    return {};
}
