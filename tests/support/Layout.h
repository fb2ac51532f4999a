#pragma once
// Where objects lie on the canvas, for the layout tests of both scenes.
#include <string>

#include "platform/UiObject.h"

namespace testing_support {

struct Box {
    float left, right, bottom, top;
};

inline Box WorldBox(const platform::UiObject& o) {
    float x, y;
    o.WorldCenter(x, y);
    return {x - o.rect.w / 2, x + o.rect.w / 2, y - o.rect.h / 2, y + o.rect.h / 2};
}

inline bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

// A generous estimate of a one-line text's width: the font's letters, Cyrillic included,
// average well under 0.62 of its size.
inline float TextWidth(const std::string& text, float fontSize) {
    return platform::Utf8Length(text) * fontSize * 0.62f;
}

}  // namespace testing_support
