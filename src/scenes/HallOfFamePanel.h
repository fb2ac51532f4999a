#pragma once
// The Hall of Fame, opened from the menu: the best ten ended runs by floor and the last ten,
// read from the history at each opening, the deepest floor marked.
#include <span>
#include <string>

#include "scenes/Layout.h"

struct Game;
struct RunRecord;

namespace platform {
class UiObject;
}

// The hidden panel "HallOfFamePanel": its title "HallOfFameTitle", its close button
// "HallOfFameClose", the list titles "BestRunsTitle" and "LastRunsTitle" and one line per
// run, "BestRun0" to "BestRun9" and "LastRun0" to "LastRun9" (empty when there are fewer).
std::span<const scenes::Row> HallOfFameLayout();

// One run's line in the lists; `deepest` marks it.
std::string HallOfFameLine(const Game& game, const RunRecord& run, bool deepest);

// Wires the panel built from HallOfFameLayout() below `root`; `openButton` opens it.
void WireHallOfFame(Game& game, platform::UiObject& root, platform::UiObject& openButton);
