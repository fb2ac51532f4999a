#include "app/DeathCause.h"

#include <charconv>

#include "game/Codes.h"
#include "game/TextIds.h"
#include "game/TextTables.h"
#include "shell/LManager.h"

namespace cause {

namespace {

// A title is stored as its PAText index (" King", " Commander", " Boss", " Leader").
constexpr int kFirstTitle = text::kMonsterTitle.front();
constexpr int kLastTitle = text::kMonsterTitle.back();
static_assert(kLastTitle - kFirstTitle + 1 == static_cast<int>(text::kMonsterTitle.size()));

// The whole number after `prefix` in `code`, and what follows it.
bool Number(const std::string& code, const std::string& prefix, int& n, std::string& rest) {
    if (code.rfind(prefix, 0) != 0) return false;
    const char* begin = code.data() + prefix.size();
    const char* end = code.data() + code.size();
    auto [at, ec] = std::from_chars(begin, end, n);
    if (ec != std::errc() || at == begin) return false;
    rest.assign(at, end);
    return true;
}

}  // namespace

std::string Monster(int kind, int title) {
    std::string code = "monster:" + std::to_string(kind);
    if (title >= 0) code += ":" + std::to_string(title);
    return code;
}

std::string Guardian(int guardian) { return "guardian:" + std::to_string(guardian); }

std::string Harm(const TextTables& texts, const std::string& line) {
    const auto& pa = texts.PAText;
    const auto& eat = texts.EatText;
    if (line == pa[text::kPoisonedSpring]) return "poisoned-spring";
    if (line == pa[text::kTrapOneLife] || line == pa[text::kTrapTwoLives]) return "chest-trap";
    if (line == eat[text::kPoisonedOneLife] || line.rfind(eat[text::kPoisonedLives], 0) == 0) return "poisoned-food";
    return {};
}

std::string Text(const TextTables& texts, const std::string& code) {
    const auto& ui = texts.UiText;
    if (code == kCardGame) return ui[text::kSlainByCardGame];
    if (code == kDungeon) return ui[text::kSlainByDungeon];
    if (code == "chest-trap") return ui[text::kChestTrap];
    if (code == "poisoned-spring") return ui[text::kPoisonedSpringCause];
    if (code == "poisoned-food") return ui[text::kPoisonedFood];
    int n = 0;
    std::string rest;
    if (Number(code, "guardian:", n, rest) && rest.empty() && n >= 1 && n <= guardian::kCount)
        return texts.BossInfo[text::kGuardianName[n - 1]];
    if (!Number(code, "monster:", n, rest) || n < 0 || n >= static_cast<int>(text::kMonsterNames.size())) return {};
    const std::string name = texts.OtherText[text::kMonsterNames[n]];
    if (rest.empty()) return name;
    int title = 0;
    std::string after;
    if (!Number(rest, ":", title, after) || !after.empty() || title < kFirstTitle || title > kLastTitle) return {};
    return name + texts.PAText[title];
}

std::string FromWords(const std::string& words) {
    if (words.empty()) return {};
    for (const char* lang : {"en_US", "ru_RU"}) {
        auto ui = [lang](int i) { return LManager::Text(lang, "UiText", i); };
        if (words == ui(text::kSlainByCardGame)) return kCardGame;
        if (words == ui(text::kSlainByDungeon)) return kDungeon;
        for (int g = 1; g <= guardian::kCount; ++g)
            if (words == LManager::Text(lang, "BossInfo", text::kGuardianName[g - 1])) return Guardian(g);
        for (int kind = 0; kind < static_cast<int>(text::kMonsterNames.size()); ++kind) {
            const std::string name = LManager::Text(lang, "OtherText", text::kMonsterNames[kind]);
            if (words == name) return Monster(kind, -1);
            for (int title = kFirstTitle; title <= kLastTitle; ++title)
                if (words == name + LManager::Text(lang, "PAText", title)) return Monster(kind, title);
        }
    }
    return {};
}

}  // namespace cause
