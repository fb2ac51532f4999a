#include "platform/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/RichText.h"

namespace platform {

TextLayout LayOutText(const std::string& text, Color base, int wrapWidth,
                      const std::function<int(const std::string&)>& measure) {
    TextLayout out;
    for (const auto& richLine : ParseRichText(text, base)) {
        out.lines.emplace_back();
        int x = 0;
        for (const auto& run : richLine) {
            size_t start = 0;
            while (start < run.text.size()) {
                size_t end = run.text.find(' ', start);
                end = end == std::string::npos ? run.text.size() : end + 1;
                std::string word = run.text.substr(start, end - start);
                const int w = measure(word);
                if (x > 0 && x + w > wrapWidth && wrapWidth > 0) {
                    out.widths.push_back(x);
                    out.lines.emplace_back();
                    x = 0;
                }
                out.lines.back().push_back({std::move(word), run.color, x});
                x += w;
                start = end;
            }
        }
        out.widths.push_back(x);
    }
    for (int w : out.widths) out.width = std::max(out.width, w);
    return out;
}

int ScaledTextSize(int size, float textScale, const std::function<bool(int size)>& fits) {
    const int wanted = std::max(8, static_cast<int>(std::lround(static_cast<float>(size) * textScale)));
    int s = wanted;
    // A tenth at a time: a few layouts, once per text, as the result is cached with it.
    while (s > size && !fits(s)) s = std::max(size, s - std::max(1, s / 10));
    return s;
}

std::string TextKey(const std::string& text, int size, int wrapWidth, Color base, TextAlign align, Color backdrop,
                    float contrast) {
    std::string key = text;
    key += '\x1f' + std::to_string(static_cast<int>(align)) + ',' + std::to_string(size) + ',' +
           std::to_string(wrapWidth) + ',' + std::to_string(base.r) + ',' + std::to_string(base.g) + ',' +
           std::to_string(base.b) + ',' + std::to_string(base.a) + ',' + std::to_string(backdrop.r) + ',' +
           std::to_string(backdrop.g) + ',' + std::to_string(backdrop.b) + ',' + std::to_string(contrast);
    return key;
}

float TextContrast(const UiObject& o) { return std::max(kTextContrast, o.textContrast); }

Color Backdrop(const UiObject& o) {
    for (const UiObject* p = &o; p; p = p->parent())
        if (p->background.a == 255) return p->background;
    return {0, 0, 0, 255};
}

}  // namespace platform
