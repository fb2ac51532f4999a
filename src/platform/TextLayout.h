#pragma once
// How a label's rich text is laid out in words, wrapped at its box's width, and when a
// laid-out text can be drawn again from the cache: both front ends draw text by these rules,
// each with its own font's measure.
#include <functional>
#include <string>
#include <vector>

#include "platform/UiObject.h"

namespace platform {

struct TextPiece {
    std::string text;  // one word with the space after it
    Color color;
    int x = 0;  // from the line's left, in output pixels
};

struct TextLayout {
    std::vector<std::vector<TextPiece>> lines;
    std::vector<int> widths;  // of each line
    int width = 1;            // of the widest line, at least 1
};

// `measure` gives a piece's width in output pixels; a `wrapWidth` of 0 or less never wraps.
TextLayout LayOutText(const std::string& text, Color base, int wrapWidth,
                      const std::function<int(const std::string&)>& measure);

// The pixel size a label of `size` pixels is drawn at when its text is to be `textScale` times
// as large: smaller at once, larger only as far as `fits` says the laid-out text stays in its
// box, and never below its own size.
int ScaledTextSize(int size, float textScale, const std::function<bool(int size)>& fits);

// The cache key of a laid-out text: equal keys draw the same picture.
std::string TextKey(const std::string& text, int size, int wrapWidth, Color base, TextAlign align, Color backdrop,
                    float contrast);

// The nearest opaque fill at or above the object; black when there is none. Text is lifted
// to a readable contrast against it.
Color Backdrop(const UiObject& o);
// Small text in the log and the panels must stay readable on a phone.
constexpr float kTextContrast = 4.5f;
// The contrast the object's text is lifted to: the floor, or the object's own when higher.
float TextContrast(const UiObject& o);

}  // namespace platform
