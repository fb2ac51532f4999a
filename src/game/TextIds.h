#pragma once
// Indices of the texts that more than one place shows or looks for; the others are
// written where they are used.
#include <array>

namespace text {
// PAText: the run's log lines and labels.
inline constexpr int kFoundFood = 1;  // "You found " in the food colour, before the type name
inline constexpr int kVictory = 5;
inline constexpr int kItemReceived = 6;  // after the type name of an item found
// OtherText entries of the ten monster kinds' names.
inline constexpr std::array<int, 10> kMonsterNames = {8, 9, 10, 11, 16, 17, 18, 19, 20, 21};
inline constexpr int kTrapOneLife = 10;  // a chest's trap
inline constexpr int kTrapTwoLives = 11;
inline constexpr int kEvilReceived = 12;  // after the amount of evil points
inline constexpr int kBeaten = 13;
inline constexpr int kPoisonedSpring = 27;
// The titles a titled monster's name ends with.
inline constexpr int kFirstMonsterTitle = 36;
inline constexpr int kLastMonsterTitle = 39;
inline constexpr int kChest = 40;
inline constexpr int kFloorLabel = 42;
// EatText: poisoned food, one life or, before their count, several.
inline constexpr int kPoisonedOneLife = 13;
inline constexpr int kPoisonedLives = 15;
// DText: the interface's captions.
inline constexpr int kPlayCaption = 0;
inline constexpr int kExitCaption = 1;
// The evolutions' names: DText from the first one on, as the tree's nodes up to the equipped
// one are captioned; EvoText from here on by node, as a bought one names the hero.
inline constexpr int kEvolutionCaptions = 20;
inline constexpr int kEvolutionNames = 16;
// UiText: the save warning, its reasons and the backup's message.
inline constexpr int kCannotSave = 0;  // "Progress cannot be saved: ", before the reason
inline constexpr int kDiskFull = 1;
inline constexpr int kFolderNotWritable = 2;
inline constexpr int kDanglingLink = 3;
inline constexpr int kWriteFailed = 4;
inline constexpr int kRestoredFromBackup = 5;
inline constexpr int kFolderTaken = 6;
// UiText: the settings panel.
inline constexpr int kSettings = 10;
inline constexpr int kSound = 11;
inline constexpr int kSoundOn = 12;
inline constexpr int kSoundOff = 13;
inline constexpr int kVolume = 14;
// UiText: the inventory's hint while no item is in hand.
inline constexpr int kInventoryHint = 45;
// UiText: the interface scale's setting, and the guide's (shown "On" or "Off" as the sound).
inline constexpr int kUiScale = 80;
inline constexpr int kGuide = 83;
// UiText: the pause panel and the notice that the game stands still.
inline constexpr int kPaused = 70;
inline constexpr int kPauseResume = 71;
inline constexpr int kPauseToMenu = 72;
// UiText: the help panel, its title and one line per key. The lines run on from the first,
// but for the page keys' line, which came later.
inline constexpr int kHelpTitle = 55;
inline constexpr int kHelpFirstLine = 56;
inline constexpr int kHelpLines = 15;
inline constexpr int kHelpPageKeysLine = 163;
inline constexpr int HelpLine(int i) { return i < kHelpLines - 1 ? kHelpFirstLine + i : kHelpPageKeysLine; }
inline constexpr int kTouchHelpTitle = 92;
inline constexpr int kTouchHelpFirstLine = 93;
inline constexpr int kTouchHelpLines = 6;
// UiText: the death summary, each before its value, and the causes that are not monsters.
inline constexpr int kFloorReached = 30;
inline constexpr int kSlainBy = 31;
inline constexpr int kSlainByCardGame = 32;
inline constexpr int kSlainByDungeon = 33;
inline constexpr int kEvilEarned = 34;
// UiText: shown for a moment when the hero's name is set.
inline constexpr int kNameSaved = 35;
// UiText: the Hall of Fame, its two lists, the empty list, a run's floor and the deepest's mark.
inline constexpr int kHallOfFame = 85;
inline constexpr int kBestRuns = 86;
inline constexpr int kLastRuns = 87;
inline constexpr int kNoRunsYet = 88;
inline constexpr int kRunFloor = 89;
inline constexpr int kDeepest = 90;
// UiText: the browser's page while the game is open in another tab, and its button that takes it over.
inline constexpr int kOpenElsewhere = 76;
inline constexpr int kPlayHere = 77;
// What happens behind a panel, empty pages, the tree's refusals, the run's record.
inline constexpr int kFightBehindPanel = 150;
inline constexpr int kGuardianBehindPanel = 151;
inline constexpr int kNoTechniques = 152;
inline constexpr int kNoNotes = 153;
inline constexpr int kChestTrap = 154;
inline constexpr int kPoisonedSpringCause = 155;
inline constexpr int kPoisonedFood = 156;
inline constexpr int kRunRounds = 157;
inline constexpr int kRunFightsWon = 158;
inline constexpr int kRunFightsLost = 159;
inline constexpr int kRunEvolution = 160;
inline constexpr int kRunSkills = 161;
inline constexpr int kCannotAfford = 162;
}  // namespace text
