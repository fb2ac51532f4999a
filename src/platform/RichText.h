#pragma once
// The labels' mark-up: <color=#RRGGBB>, <color=#RRGGBBAA> (the "#" may be left out) and
// colour names (case-insensitive), closed by </color>, and line breaks. A tag that cannot
// be read is drawn as literal text.
#include <string>
#include <vector>

#include "platform/UiObject.h"

namespace platform {

struct TextRun {
    std::string text;
    Color color;
};

// One line of runs per line of text.
using RichLine = std::vector<TextRun>;

std::vector<RichLine> ParseRichText(const std::string& text, Color base);
bool ParseColorValue(const std::string& value, Color& out);
// The text without mark-up, as a player reads it.
std::string StripRichText(const std::string& text);

// Contrast of two colours from their relative luminances, 1 (none) to 21; alpha
// is left out.
float ContrastRatio(Color a, Color b);
// The colour moved towards white (on a dark backdrop) or black (on a light one) just far
// enough to reach `ratio` against the backdrop; a colour that reaches it already is kept.
Color LiftToContrast(Color color, Color backdrop, float ratio);

}  // namespace platform
