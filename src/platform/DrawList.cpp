#include "platform/DrawList.h"

#include <algorithm>
#include <cmath>

#include "platform/Sprite.h"
#include "platform/TextLayout.h"

namespace platform {

namespace {

constexpr Color kFieldFrame{96, 88, 112, 255};
constexpr Color kFocusFrame{235, 225, 200, 255};
constexpr Color kFocusOutline{255, 214, 90, 255};

bool IsWalking(const UiObject& o) {
    auto walking = o.animFlags.find("isWalking");
    return walking != o.animFlags.end() && walking->second;
}

// A colour's opacity times the groups' over it, as the byte a renderer takes.
uint8_t Opacity(float a) { return static_cast<uint8_t>(std::min(a, 255.0f)); }

bool OpaqueFirst(const UiObject& o, float w, float h) {
    if (!o.activeSelf || o.groupAlpha < 1 || o.rect.x != 0 || o.rect.y != 0) return false;
    if (o.background.a == 255) return o.rect.w >= w && o.rect.h >= h;
    if (o.background.a != 0 || !o.sprite.empty() || !o.text.empty() || o.isInputField) return false;
    return !o.children().empty() && OpaqueFirst(*o.children().front(), w, h);
}

}  // namespace

const DrawList::Picture& DrawList::Look(const std::string& id) {
    auto it = pictures_.find(id);
    if (it == pictures_.end()) {
        Picture p;
        auto image = ParseSprite(SpriteText(id));
        if (image && image->width > 0 && image->height > 0) {
            p = {image->width, image->height,
                 std::all_of(image->pixels.begin(), image->pixels.end(),
                             [](uint32_t px) { return (px & 0xFF) == 0xFF; }),
                 true};
        }
        it = pictures_.emplace(id, p).first;
    }
    return it->second;
}

void DrawList::Animate(const UiObject& o, float seconds, float alpha) {
    // The same objects Build shows: shown, not faded out, with a picture.
    if (!o.activeSelf) return;
    alpha *= o.groupAlpha;
    if (alpha > 0.001f && !o.sprite.empty() && IsWalking(o)) {
        const Picture& p = Look(o.sprite);
        if (p.shown) {
            float& scroll = scroll_[&o];
            scroll = std::fmod(scroll + seconds * kWalkSpeed, static_cast<float>(p.w));
        }
    }
    for (auto& child : o.children()) Animate(*child, seconds, alpha);
}

void DrawList::Build(const UiObject& root, const UiObject* focused, bool caretOn, const DrawOutput& output) {
    commands_.clear();
    gaps_.clear();
    output_ = output;
    caretOn_ = caretOn;
    canvasW_ = root.rect.w;
    canvasH_ = root.rect.h;
    coversCanvas_ = OpaqueFirst(root, canvasW_, canvasH_);
    Add(root, 0, 0, 1, focused);
}

bool DrawList::MadeOnce(const DrawBox& box) const {
    // Its size in output pixels, as the renderer works it out; past twice the canvas a
    // picture is drawn by scaling instead.
    const int w = static_cast<int>(box.w * output_.scaleX), h = static_cast<int>(box.h * output_.scaleX);
    return w > 0 && h > 0 && w <= 2 * canvasW_ * output_.scaleX && h <= 2 * canvasH_ * output_.scaleX;
}

DrawBox DrawList::Box(const UiObject& o, float cx, float cy) const {
    return {canvasW_ / 2 + cx - o.rect.w / 2, canvasH_ / 2 - cy - o.rect.h / 2, o.rect.w, o.rect.h};
}

void DrawList::Fill(const DrawBox& box, Color c, float alpha) {
    const float a = c.a * alpha;
    if (a < 1) return;
    DrawCommand& d = commands_.emplace_back();
    d.box = box;
    d.color = c;
    d.alpha = Opacity(a);
}

void DrawList::Edges(const DrawBox& b, float width, Color c) {
    for (const DrawBox& side : {DrawBox{b.x, b.y, b.w, width}, DrawBox{b.x, b.y + b.h - width, b.w, width},
                                DrawBox{b.x, b.y, width, b.h}, DrawBox{b.x + b.w - width, b.y, width, b.h}})
        Fill(side, c, 1);
}

void DrawList::Text(const UiObject& o, const DrawBox& box, const std::string& text, bool caret, float alpha) {
    DrawCommand& d = commands_.emplace_back();
    d.kind = DrawCommand::Kind::Text;
    d.box = box;
    d.color = o.textColor;
    d.alpha = Opacity(255 * alpha);
    d.name = &text;
    d.fontSize = o.fontSize;
    d.align = o.align;
    d.backdrop = Backdrop(o);
    d.contrast = TextContrast(o);
    d.caret = caret;
}

void DrawList::Add(const UiObject& o, float parentX, float parentY, float alpha, const UiObject* focused) {
    if (!o.activeSelf) return;
    alpha *= o.groupAlpha;
    const float cx = parentX + o.rect.x, cy = parentY + o.rect.y;
    if (alpha > 0.001f) {
        const DrawBox box = Box(o, cx, cy);
        const float a = o.background.a * alpha;
        if (!o.frame.empty() && Look(o.frame).shown && MadeOnce(box)) {
            if (a >= 1) {
                DrawCommand& d = commands_.emplace_back();
                d.kind = DrawCommand::Kind::Frame;
                d.box = box;
                d.color = o.background;
                d.alpha = Opacity(a);
                d.name = &o.frame;
                d.inset = o.frameInset;
            }
        } else if (a >= 255 && output_.skipCovered) {
            FillUncovered(o, cx, cy, box, o.background);
        } else {
            Fill(box, o.background, alpha);
        }
        if (!o.sprite.empty()) {
            const float share = o.fillAmount < 0 ? 0 : (o.fillAmount > 1 ? 1 : o.fillAmount);
            const Color c = o.spriteColor;
            if (Look(o.sprite).shown) {
                DrawCommand& d = commands_.emplace_back();
                d.kind = DrawCommand::Kind::Picture;
                d.box = box;
                d.color = c;
                d.alpha = Opacity(c.a * alpha);
                d.name = &o.sprite;
                d.share = share;
                if (IsWalking(o)) {
                    d.kind = DrawCommand::Kind::Walking;
                    d.share = 1;
                    auto scroll = scroll_.find(&o);
                    d.offset = scroll == scroll_.end() ? 0 : static_cast<int>(scroll->second);
                }
            } else {
                // No picture of that id: a bar of its colour still shows how full it is.
                DrawBox bar = box;
                bar.w *= share;
                Fill(bar, c, alpha);
            }
        }
        if (o.isInputField) {
            const bool editing = &o == focused;
            // A frame marks the field, brighter while it takes the keys.
            Edges(box, kFieldEdge, editing ? kFocusFrame : kFieldFrame);
            // The placeholder holds what the field stands for now (the hero's name), so it
            // reads as plainly as typed text.
            const std::string& shown = o.text.empty() && !editing ? o.placeholder : o.text;
            const bool caret = editing && caretOn_;
            if (!shown.empty() || caret) Text(o, box, shown, caret, alpha);
        } else if (!o.text.empty()) {
            Text(o, box, o.text, false, alpha);
        }
    }
    for (auto& child : o.children()) Add(*child, cx, cy, alpha, focused);
    if (&o == focused && !o.isInputField && alpha > 0.001f) {
        // A bright frame just outside the button, on top of its caption.
        const DrawBox b = Box(o, cx, cy);
        Edges({b.x - kFocusEdge, b.y - kFocusEdge, o.rect.w + 2 * kFocusEdge, o.rect.h + 2 * kFocusEdge}, kFocusEdge,
              kFocusOutline);
    }
}

PixelRect DrawList::Reach(const DrawBox& box, bool fill) const {
    PixelRect r{static_cast<int>(box.x * output_.scaleX), static_cast<int>(box.y * output_.scaleY),
                static_cast<int>(box.w * output_.scaleX), static_cast<int>(box.h * output_.scaleY)};
    if (fill) {
        // A fill is a pixel at least.
        r.w = std::max(r.w, 1);
        r.h = std::max(r.h, 1);
    }
    return r;
}

void DrawList::Covers(const UiObject& o, float cx, float cy) {
    for (auto& child : o.children()) {
        const UiObject& c = *child;
        if (!c.activeSelf || c.groupAlpha < 1) continue;
        const float x = cx + c.rect.x, y = cy + c.rect.y;
        const DrawBox box = Box(c, x, y);
        bool covers = false, fill = false;
        if (box.x >= 0 && box.y >= 0 && c.background.a == 255) {
            // A frame as Add lays it, or a fill when there is no frame picture.
            const bool frame = !c.frame.empty() && Look(c.frame).shown && MadeOnce(box);
            fill = !frame;
            covers = !frame || Look(c.frame).opaque;
        }
        if (!covers && box.x >= 0 && box.y >= 0 && !c.sprite.empty() && c.spriteColor.a == 255 && c.fillAmount >= 1 &&
            !IsWalking(c)) {
            // Copied whole, at the output's size.
            const Picture& p = Look(c.sprite);
            covers = p.shown && p.opaque && MadeOnce(box);
        }
        if (covers) covers_.push_back(Reach(box, fill));
        else Covers(c, x, y);
    }
}

void DrawList::FillUncovered(const UiObject& o, float cx, float cy, const DrawBox& box, Color c) {
    const PixelRect area = Reach(box, true);
    covers_.clear();
    if (area.x >= 0 && area.y >= 0) Covers(o, cx, cy);
    if (covers_.empty()) {
        Fill(box, c, 1);
        return;
    }
    // What the covers leave of the area, in bands between their top and bottom edges; a
    // band that leaves the same columns as the one above lengthens its rectangles.
    const int right = area.x + area.w, bottom = area.y + area.h;
    edges_.clear();
    edges_.insert(edges_.end(), {area.y, bottom});
    for (PixelRect& r : covers_) {
        const int x0 = std::max(r.x, area.x), y0 = std::max(r.y, area.y);
        const int x1 = std::min(r.x + r.w, right), y1 = std::min(r.y + r.h, bottom);
        r = x1 > x0 && y1 > y0 ? PixelRect{x0, y0, x1 - x0, y1 - y0} : PixelRect{};
        if (r.w > 0) edges_.insert(edges_.end(), {y0, y1});
    }
    std::sort(edges_.begin(), edges_.end());
    edges_.erase(std::unique(edges_.begin(), edges_.end()), edges_.end());
    pixelGaps_.clear();
    size_t bandStart = 0;  // the previous band's gaps in pixelGaps_
    for (size_t e = 0; e + 1 < edges_.size(); ++e) {
        const int y0 = edges_[e], y1 = edges_[e + 1];
        spans_.clear();
        for (const PixelRect& r : covers_)
            if (r.w > 0 && r.y <= y0 && r.y + r.h >= y1) spans_.emplace_back(r.x, r.x + r.w);
        std::sort(spans_.begin(), spans_.end());
        band_.clear();
        int x = area.x;
        for (const auto& [s0, s1] : spans_) {
            if (s0 > x) band_.push_back({x, y0, s0 - x, y1 - y0});
            x = std::max(x, s1);
        }
        if (x < right) band_.push_back({x, y0, right - x, y1 - y0});
        const bool same = pixelGaps_.size() - bandStart == band_.size() &&
                          std::equal(band_.begin(), band_.end(), pixelGaps_.begin() + static_cast<long>(bandStart),
                                     [](const PixelRect& a, const PixelRect& b) { return a.x == b.x && a.w == b.w; });
        if (same && !band_.empty() && pixelGaps_.back().y + pixelGaps_.back().h == y0) {
            for (size_t i = bandStart; i < pixelGaps_.size(); ++i) pixelGaps_[i].h += y1 - y0;
        } else {
            bandStart = pixelGaps_.size();
            pixelGaps_.insert(pixelGaps_.end(), band_.begin(), band_.end());
        }
    }
    DrawCommand& d = commands_.emplace_back();
    d.box = box;
    d.color = c;
    d.split = true;
    d.firstGap = static_cast<uint32_t>(gaps_.size());
    d.gapCount = static_cast<uint32_t>(pixelGaps_.size());
    const float sx = output_.scaleX, sy = output_.scaleY;
    for (const PixelRect& g : pixelGaps_)
        gaps_.push_back({(g.x + 0.5f) / sx, (g.y + 0.5f) / sy, (g.w + 0.5f) / sx, (g.h + 0.5f) / sy});
}

}  // namespace platform
