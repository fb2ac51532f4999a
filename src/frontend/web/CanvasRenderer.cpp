#include "frontend/web/CanvasRenderer.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "platform/NineSlice.h"
#include "platform/RichText.h"
#include "platform/Sprite.h"
#include "platform/TextLayout.h"

// The page's side: Module.canvas is the game's canvas; pictures are canvases of their own,
// kept in a table by number.
// clang-format off
EM_JS(void, dv_begin, (int outW, int outH, float scale, float x, float y, int clear), {
    const c = Module.canvas;
    if (c.width != outW || c.height != outH) { c.width = outW; c.height = outH; }
    if (!Module.dvCtx) { Module.dvCtx = c.getContext("2d", {alpha: false}); Module.dvImages = []; Module.dvFree = []; }
    const g = Module.dvCtx;
    g.setTransform(1, 0, 0, 1, 0, 0);
    g.globalAlpha = 1;
    if (clear) { g.fillStyle = "#000"; g.fillRect(0, 0, outW, outH); }
    g.setTransform(scale, 0, 0, scale, x, y);
    g.imageSmoothingEnabled = false;
});
EM_JS(void, dv_rect, (float x, float y, float w, float h, int r, int g, int b, float a), {
    const ctx = Module.dvCtx;
    ctx.globalAlpha = a;
    ctx.fillStyle = "rgb(" + r + "," + g + "," + b + ")";
    ctx.fillRect(x, y, w, h);
});
// RGBA bytes, w by h, into a new picture; its number.
EM_JS(int, dv_make, (const uint8_t* rgba, int w, int h), {
    const c = document.createElement("canvas");
    c.width = w; c.height = h;
    const g = c.getContext("2d");
    g.putImageData(new ImageData(new Uint8ClampedArray(HEAPU8.subarray(rgba, rgba + w * h * 4)), w, h), 0, 0);
    const id = Module.dvFree.length ? Module.dvFree.pop() : Module.dvImages.length;
    Module.dvImages[id] = c;
    return id;
});
// A frame `w` x `h` made of the nine pieces of picture `from`: for each, its source and its
// place as four numbers each.
EM_JS(int, dv_make_frame, (int from, int w, int h, const float* pieces), {
    const c = document.createElement("canvas");
    c.width = w; c.height = h;
    const g = c.getContext("2d");
    g.imageSmoothingEnabled = false;
    const p = HEAPF32.subarray(pieces >> 2, (pieces >> 2) + 72);
    for (let i = 0; i < 72; i += 8)
        if (p[i + 2] > 0 && p[i + 3] > 0 && p[i + 6] > 0 && p[i + 7] > 0)
            g.drawImage(Module.dvImages[from], p[i], p[i + 1], p[i + 2], p[i + 3], p[i + 4], p[i + 5], p[i + 6], p[i + 7]);
    const id = Module.dvFree.length ? Module.dvFree.pop() : Module.dvImages.length;
    Module.dvImages[id] = c;
    return id;
});
EM_JS(void, dv_drop, (int id), { Module.dvImages[id] = null; Module.dvFree.push(id); });
EM_JS(void, dv_image, (int id, int sx, int sy, int sw, int sh, float x, float y, float w, float h, float a), {
    const ctx = Module.dvCtx;
    ctx.globalAlpha = a;
    ctx.drawImage(Module.dvImages[id], sx, sy, sw, sh, x, y, w, h);
});
EM_JS(void, dv_font, (int size), { Module.dvMeasure = Module.dvMeasure || document.createElement("canvas").getContext("2d"); Module.dvMeasure.font = size + "px DejaVuSans"; });
EM_JS(int, dv_measure, (const char* text), { return Math.round(Module.dvMeasure.measureText(UTF8ToString(text)).width); });
// The font's line height at the size last set, as its own ascent and descent give it.
EM_JS(int, dv_line_skip, (void), { const m = Module.dvMeasure.measureText("Hg"); return Math.ceil(m.fontBoundingBoxAscent + m.fontBoundingBoxDescent); });
// A text's picture, drawn in `size` (the font is set once for all its pieces).
EM_JS(int, dv_text_begin, (int w, int h, int size), {
    const c = document.createElement("canvas");
    c.width = w; c.height = h;
    const ctx = c.getContext("2d");
    ctx.font = size + "px DejaVuSans";
    ctx.textBaseline = "top";
    const id = Module.dvFree.length ? Module.dvFree.pop() : Module.dvImages.length;
    Module.dvImages[id] = c;
    return id;
});
EM_JS(void, dv_text_piece, (int id, const char* text, int x, int y, int r, int g, int b, float a), {
    const ctx = Module.dvImages[id].getContext("2d");
    ctx.globalAlpha = a;
    ctx.fillStyle = "rgb(" + r + "," + g + "," + b + ")";
    ctx.fillText(UTF8ToString(text), x, y);
});
// clang-format on

namespace webfront {

using platform::Color;
using platform::UiObject;

namespace {

// A picture's key: its name and then the numbers that make it, as bytes (every frame asks).
void Key(std::string& key, std::initializer_list<int> numbers) {
    key += '#';
    for (const int n : numbers) key.append(reinterpret_cast<const char*>(&n), sizeof n);
}

}  // namespace

void CanvasRenderer::Draw(UiObject& root, const UiObject* focused, int outW, int outH, const scenes::Letterbox& box) {
    ++frame_;
    const bool caretOn = (static_cast<long long>(emscripten_get_now()) / 500) % 2 == 0;
    scale_ = box.scale;
    // The page's canvas draws every pixel alike: fills are drawn whole, what lies over them or not.
    list_.Build(root, focused, caretOn, {box.scale, box.scale, false});
    dv_begin(outW, outH, box.scale, box.x, box.y, 1);
    for (const platform::DrawCommand& c : list_.commands()) Execute(c);
    if (frame_ % 60 == 0) Evict();
}

const CanvasRenderer::Image* CanvasRenderer::Sprite(const std::string& id, Color tint) {
    std::string key = id;
    Key(key, {tint.r, tint.g, tint.b});
    auto it = sprites_.find(key);
    if (it == sprites_.end()) {
        Image image;
        auto parsed = platform::ParseSprite(platform::SpriteText(id));
        if (parsed && parsed->width > 0 && parsed->height > 0) {
            // RGBA words as the bytes a canvas takes, tinted.
            std::vector<uint8_t> bytes(parsed->pixels.size() * 4);
            for (size_t i = 0; i < parsed->pixels.size(); ++i) {
                const uint32_t p = parsed->pixels[i];
                bytes[i * 4] = static_cast<uint8_t>((p >> 24) * tint.r / 255);
                bytes[i * 4 + 1] = static_cast<uint8_t>((p >> 16 & 0xFF) * tint.g / 255);
                bytes[i * 4 + 2] = static_cast<uint8_t>((p >> 8 & 0xFF) * tint.b / 255);
                bytes[i * 4 + 3] = static_cast<uint8_t>(p & 0xFF);
            }
            image = {dv_make(bytes.data(), parsed->width, parsed->height), parsed->width, parsed->height, 0};
        }
        it = sprites_.emplace(std::move(key), image).first;
    }
    return it->second.id >= 0 ? &it->second : nullptr;
}

const CanvasRenderer::Image* CanvasRenderer::Frame(const platform::DrawCommand& c) {
    const int pixel = std::max(1, static_cast<int>(std::lround(kFramePixel * scale_)));
    const int w = static_cast<int>(c.box.w * scale_), h = static_cast<int>(c.box.h * scale_);
    std::string key = *c.name;
    Key(key, {w, h, pixel, c.inset, c.color.r, c.color.g, c.color.b});
    auto it = made_.find(key);
    if (it == made_.end()) {
        // Drawn by the canvas from the tinted picture, each of its pixels `pixel` pixels wide.
        const Image* picture = Sprite(*c.name, c.color);
        if (!picture) return nullptr;
        float pieces[72];
        float* at = pieces;
        for (const platform::Slice& p :
             platform::NineSlice({0, 0, w, h}, picture->w * pixel, picture->h * pixel, c.inset * pixel)) {
            for (const float v :
                 {float(p.src.x) / pixel, float(p.src.y) / pixel, float(p.src.w) / pixel, float(p.src.h) / pixel,
                  float(p.dst.x), float(p.dst.y), float(p.dst.w), float(p.dst.h)})
                *at++ = v;
        }
        it = made_.emplace(std::move(key), Image{dv_make_frame(picture->id, w, h, pieces), w, h, 0}).first;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

const CanvasRenderer::Image* CanvasRenderer::Text(const std::string& text, int size, int wrapWidth, int boxHeight,
                                                  Color base, platform::TextAlign align, Color backdrop,
                                                  float contrast) {
    std::string key = platform::TextKey(text, size, wrapWidth, base, align, backdrop, contrast);
    if (textScale != 1) key += '\x1e' + std::to_string(textScale) + ',' + std::to_string(boxHeight);
    auto it = made_.find(key);
    if (it == made_.end()) {
        auto layOut = [&] {
            return platform::LayOutText(text, base, wrapWidth,
                                        [](const std::string& s) { return dv_measure(s.c_str()); });
        };
        size = platform::ScaledTextSize(size, textScale, [&](int s) {
            dv_font(s);
            const platform::TextLayout l = layOut();
            return l.width <= wrapWidth && dv_line_skip() * static_cast<int>(l.lines.size()) <= boxHeight;
        });
        dv_font(size);
        const platform::TextLayout layout = layOut();
        const int lineSkip = dv_line_skip();
        const int h = std::max(1, lineSkip * static_cast<int>(layout.lines.size()));
        Image image{dv_text_begin(layout.width, h, size), layout.width, h, 0};
        for (size_t l = 0; l < layout.lines.size(); ++l) {
            int offset = 0;
            if (align == platform::TextAlign::Center) offset = (layout.width - layout.widths[l]) / 2;
            else if (align == platform::TextAlign::Right) offset = layout.width - layout.widths[l];
            for (const auto& p : layout.lines[l]) {
                if (p.text.empty() || p.text == " ") continue;
                const Color lifted = platform::LiftToContrast(p.color, backdrop, contrast);
                dv_text_piece(image.id, p.text.c_str(), p.x + offset, static_cast<int>(l) * lineSkip, lifted.r,
                              lifted.g, lifted.b, p.color.a / 255.0f);
            }
        }
        it = made_.emplace(std::move(key), image).first;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

void CanvasRenderer::Execute(const platform::DrawCommand& c) {
    using Kind = platform::DrawCommand::Kind;
    const float x = c.box.x, y = c.box.y, w = c.box.w, h = c.box.h;
    const float a = c.alpha / 255.0f;
    switch (c.kind) {
        case Kind::Fill: dv_rect(x, y, w, h, c.color.r, c.color.g, c.color.b, a); break;
        case Kind::Frame:
            if (const Image* frame = Frame(c)) dv_image(frame->id, 0, 0, frame->w, frame->h, x, y, w, h, a);
            break;
        case Kind::Picture:
            if (const Image* t = Sprite(*c.name, c.color)) {
                const int sw = static_cast<int>(std::lround(t->w * c.share));
                if (sw > 0) dv_image(t->id, 0, 0, sw, t->h, x, y, w * c.share, h, a);
            }
            break;
        case Kind::Walking:
            if (const Image* t = Sprite(*c.name, c.color)) {
                // The picture moves left and wraps around.
                const int offset = c.offset;
                const float unit = w / t->w;
                dv_image(t->id, offset, 0, t->w - offset, t->h, x, y, (t->w - offset) * unit, h, a);
                if (offset > 0) dv_image(t->id, 0, 0, offset, t->h, x + (t->w - offset) * unit, y, offset * unit, h, a);
            }
            break;
        case Kind::Text: {
            const std::string* text = c.name;
            if (c.caret) {
                shown_ = *c.name;
                shown_ += '|';
                text = &shown_;
            }
            const int size = std::max(8, static_cast<int>(std::lround(c.fontSize * scale_)));
            const Image* t = Text(*text, size, static_cast<int>(w * scale_), static_cast<int>(h * scale_), c.color,
                                  c.align, c.backdrop, c.contrast);
            if (!t) break;
            const float tw = t->w / scale_, th = t->h / scale_;
            float tx = x;
            if (c.align == platform::TextAlign::Center) tx = x + (w - tw) / 2;
            else if (c.align == platform::TextAlign::Right) tx = x + w - tw;
            dv_image(t->id, 0, 0, t->w, t->h, tx, y + (h - th) / 2, tw, th, a);
            break;
        }
    }
}

void CanvasRenderer::Evict() {
    for (auto it = made_.begin(); it != made_.end();) {
        if (frame_ - it->second.lastUsed > 120) {
            dv_drop(it->second.id);
            it = made_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace webfront
