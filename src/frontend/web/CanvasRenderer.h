#pragma once
// Draws an interface tree onto the page's canvas through the canvas's own drawing: carries out
// its draw list with pictures made once from the sprite grids, and text laid out by the shared
// rules, measured and drawn by the browser in the page's font.
#include <string>
#include <unordered_map>

#include "platform/DrawList.h"
#include "platform/UiObject.h"
#include "scenes/WindowLayout.h"

namespace webfront {

class CanvasRenderer {
public:
    CanvasRenderer() = default;
    CanvasRenderer(const CanvasRenderer&) = delete;
    CanvasRenderer& operator=(const CanvasRenderer&) = delete;

    // Moves the walking pictures by `seconds` (never the game's time).
    void Animate(platform::UiObject& root, float seconds) { list_.Animate(root, seconds); }
    // Into output pixels `outW` x `outH`, the canvas placed by `box`.
    void Draw(platform::UiObject& root, const platform::UiObject* focused, int outW, int outH,
              const scenes::Letterbox& box);
    // The canvas's share of the interface scale for the text (scenes::Canvas::textScale).
    float textScale = 1;

private:
    struct Image {
        int id = -1;  // the page's picture, -1 when there is none
        int w = 0, h = 0;
        unsigned long lastUsed = 0;
    };
    void Execute(const platform::DrawCommand& c);
    // A sprite's picture tinted by `tint`, made once.
    const Image* Sprite(const std::string& id, platform::Color tint);
    const Image* Frame(const platform::DrawCommand& c);
    const Image* Text(const std::string& text, int size, int wrapWidth, int boxHeight, platform::Color base,
                      platform::TextAlign align, platform::Color backdrop, float contrast);
    void Evict();

    std::unordered_map<std::string, Image> sprites_;  // kept: there are few
    std::unordered_map<std::string, Image> made_;     // frames and texts, dropped when unused
    platform::DrawList list_;
    std::string shown_;  // a text with its caret
    unsigned long frame_ = 0;
    float scale_ = 1;                        // output pixels per canvas unit
    static constexpr float kFramePixel = 6;  // canvas units a frame's pixel stands for
};

}  // namespace webfront
