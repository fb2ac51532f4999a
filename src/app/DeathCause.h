#pragma once
// What ended a run, kept as a code so that the Hall of Fame shows it in the language of the
// moment: "monster:<kind>" with ":<title text>" for a titled one, "guardian:<n>",
// "card-game", "chest-trap", "poisoned-spring", "poisoned-food", and "dungeon" for
// anything else the dungeon did.
#include <string>

struct TextTables;

namespace cause {

inline constexpr const char* kCardGame = "card-game";
inline constexpr const char* kDungeon = "dungeon";

std::string Monster(int kind, int title);  // title: its PAText index, or -1 for none
std::string Guardian(int guardian);
// The code of a log line that took a life outside a fight; empty for any other line.
std::string Harm(const TextTables& texts, const std::string& line);
// The cause as the player reads it now; empty for a code this game does not know.
std::string Text(const TextTables& texts, const std::string& code);
// The code of a cause written out in one of the game's languages, as lines written before
// causes were codes hold it; empty for words it does not know.
std::string FromWords(const std::string& words);

}  // namespace cause
