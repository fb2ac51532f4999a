#pragma once
// Where objects lie on the canvas, for the layout tests of both scenes, in every window they
// are laid out for.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/RichText.h"
#include "platform/Scene.h"
#include "platform/UiObject.h"
#include "scenes/Arrangement.h"

namespace testing_support {

struct Box {
    float left, right, bottom, top;
};

inline Box WorldBox(const platform::UiObject& o) {
    float x, y;
    o.WorldCenter(x, y);
    return {x - o.rect.w / 2, x + o.rect.w / 2, y - o.rect.h / 2, y + o.rect.h / 2};
}

// The canvas the root is laid out on.
inline Box CanvasBox(const platform::UiObject& root) {
    return {-root.rect.w / 2, root.rect.w / 2, -root.rect.h / 2, root.rect.h / 2};
}

inline bool Inside(const Box& inner, const Box& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.bottom >= outer.bottom &&
           inner.top <= outer.top;
}

// Windows in points at an interface scale: portrait and landscape, nearly square and very
// wide, at the smallest and the largest scale.
struct Window {
    float w, h;
    int scale;
};
inline constexpr Window kWindows[] = {
    {540, 960, 75}, {540, 960, 200}, {1920, 1080, 75}, {1920, 1080, 200}, {1100, 1000, 100}, {3840, 1600, 200},
};

// Lays the freshly built scene out for each window in turn and runs `check` there; the scene
// is left in its portrait places.
template <class Check>
void ForEachWindow(platform::Scene& scene, Check check) {
    scenes::Arrangement arrangement(scene);
    for (const Window& w : kWindows) {
        SCOPED_TRACE(std::to_string(static_cast<int>(w.w)) + "x" + std::to_string(static_cast<int>(w.h)) + " at " +
                     std::to_string(w.scale) + "%");
        arrangement.Apply(scenes::CanvasFor(w.w, w.h, w.scale));
        check();
    }
    arrangement.Apply(scenes::Canvas{});
}

inline bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

// A generous estimate of a one-line text's width: the font's letters, Cyrillic included,
// average well under 0.62 of its size.
inline float TextWidth(const std::string& text, float fontSize) {
    return platform::Utf8Length(text) * fontSize * 0.62f;
}

// A generous estimate of the height a text takes wrapped at `width`, colour tags left out:
// words laid out line by line, each line 1.25 times the font size; a word wider than the
// width needs more than any label has.
inline float WrappedHeight(const std::string& text, float fontSize, float width) {
    int lines = 0;
    std::istringstream paragraphs(platform::StripRichText(text));
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        ++lines;
        float x = 0;
        std::istringstream words(paragraph);
        for (std::string word; words >> word;) {
            const float w = TextWidth(word + " ", fontSize);
            if (TextWidth(word, fontSize) > width) return 1e9f;
            if (x > 0 && x + w > width) {
                ++lines;
                x = 0;
            }
            x += w;
        }
    }
    return static_cast<float>(lines) * fontSize * 1.25f;
}

// Lines a label needs when its words wrap at its width, colour tags left out; 0 when a word
// is wider than the label.
inline int WrappedLines(const std::string& text, const platform::UiObject& label) {
    int lines = 0;
    std::istringstream paragraphs(platform::StripRichText(text));
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        std::istringstream words(paragraph);
        std::string line;
        ++lines;
        for (std::string word; words >> word;) {
            if (TextWidth(word, label.fontSize) > label.rect.w) return 0;
            const std::string longer = line.empty() ? word : line + " " + word;
            if (TextWidth(longer, label.fontSize) > label.rect.w) {
                ++lines;
                line = word;
            } else {
                line = longer;
            }
        }
    }
    return lines;
}

// The text fits the label: its words wrap inside the width, its lines inside the height.
inline void ExpectFits(const platform::UiObject& label, const std::string& text) {
    const int lines = WrappedLines(text, label);
    EXPECT_GT(lines, 0) << label.name << ": " << text;
    EXPECT_LE(lines * label.fontSize * 1.25f, label.rect.h) << label.name << ": " << text;
}

}  // namespace testing_support
