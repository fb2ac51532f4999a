#pragma once
// The balance report: one self-contained HTML page of the figures a designer asks about,
// each chart drawn in inline SVG beside the table of its numbers, the run count in its
// caption.
#include <string>
#include <vector>

#include "tools/drevan-sim/Bot.h"

std::string BalanceReport(const std::vector<RunResult>& runs);
// Writes the page to `path` in one piece; gives false when it cannot.
bool WriteReport(const std::string& path, const std::vector<RunResult>& runs);
