#include "frontend/sdl/Renderer.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/NineSlice.h"
#include "platform/RichText.h"
#include "platform/Sprite.h"
#include "platform/TextLayout.h"

namespace sdlfront {

using platform::Color;
using platform::UiObject;

std::string FindDefaultFont() {
    std::string path;
    if (!FcInit()) return path;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans:style=Book"));
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    if (FcPattern* match = FcFontMatch(nullptr, pat, &result)) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            path = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    FcFini();  // nothing else asks fontconfig, and its caches would stay allocated
    return path;
}

std::string RememberedFont(platform::Preferences& prefs) {
    std::string path = prefs.GetString(kFontKey);
    std::error_code ec;
    if (!path.empty() && std::filesystem::is_regular_file(path, ec)) return path;
    // Where the distribution puts the default font: asking fontconfig first costs a start
    // its configuration and font list.
    path = kKnownFontPath;
    if (!std::filesystem::is_regular_file(path, ec)) path = FindDefaultFont();
    if (!path.empty()) prefs.SetString(kFontKey, path);
    return path;
}

Renderer::Renderer(SDL_Renderer* sdl, std::string fontPath) : sdl_(sdl), fontPath_(std::move(fontPath)) {}

Renderer::~Renderer() {
    for (auto& [key, t] : cache_) SDL_DestroyTexture(t.texture);
    for (auto& [key, t] : scaled_) SDL_DestroyTexture(t.texture);
    for (auto& [id, t] : sprites_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    for (auto& [size, f] : fonts_) TTF_CloseFont(f);
}

const Renderer::SpriteTexture* Renderer::Sprite(const std::string& id) {
    auto it = sprites_.find(id);
    if (it == sprites_.end()) {
        SpriteTexture t;
        const std::string_view text = platform::SpriteText(id);
        if (!text.empty()) {
            auto image = platform::ParseSprite(text);
            if (!image) {
                std::fprintf(stderr, "drevan: picture %s: %s\n", id.c_str(), image.error().c_str());
            } else {
                SDL_Texture* tex = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC,
                                                     image->width, image->height);
                if (tex) {
                    SDL_UpdateTexture(tex, nullptr, image->pixels.data(), image->width * 4);
                    SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);  // crisp pixels; text stays smooth
                    const bool opaque = std::all_of(image->pixels.begin(), image->pixels.end(),
                                                    [](uint32_t p) { return (p & 0xFF) == 0xFF; });
                    const bool crisp = std::all_of(image->pixels.begin(), image->pixels.end(),
                                                   [](uint32_t p) { return (p & 0xFF) == 0xFF || (p & 0xFF) == 0; });
                    t = {tex, image->width, image->height, opaque, crisp};
                }
            }
        }
        it = sprites_.emplace(id, t).first;
    }
    return it->second.texture ? &it->second : nullptr;
}

bool Renderer::Upload(const std::vector<uint32_t>& argb, int w, int h, CachedText& t) {
    // In the canvas's own format, copied pixel for pixel.
    t.texture = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t.texture) return false;
    SDL_UpdateTexture(t.texture, nullptr, argb.data(), w * 4);
    SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeNearest);
    t.w = w;
    t.h = h;
    return true;
}

Renderer::CachedText* Renderer::Scaled(const std::string& id, const SDL_FRect& box, Color tint) {
    // The output's size of the box, as the renderer works it out.
    const int w = static_cast<int>(box.w * scale_), h = static_cast<int>(box.h * scale_);
    if (w <= 0 || h <= 0 || w > 2 * canvasW_ || h > 2 * canvasH_) return nullptr;
    const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255;
    std::string key = id + '@' + std::to_string(w) + 'x' + std::to_string(h);
    if (tinted) key += '#' + std::to_string(tint.r) + ',' + std::to_string(tint.g) + ',' + std::to_string(tint.b);
    auto it = scaled_.find(key);
    if (it == scaled_.end()) {
        auto image = platform::ParseSprite(platform::SpriteText(id));
        if (!image) return nullptr;
        // Sampled in 16.16 steps from half a step in, as the renderer's own scaling does,
        // so the picture is the same pixel for pixel.
        const int64_t stepX = (int64_t{image->width} << 16) / w, stepY = (int64_t{image->height} << 16) / h;
        std::vector<uint32_t> argb(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int64_t sy = (stepY / 2 + y * stepY) >> 16, sx = (stepX / 2 + x * stepX) >> 16;
                uint32_t p = image->pixels[static_cast<size_t>(sy * image->width + sx)];
                // The colour modulation of the renderer's copy: each channel times the tint's, over 255.
                if (tinted)
                    p = ((p >> 24) * tint.r / 255) << 24 | ((p >> 16 & 0xFF) * tint.g / 255) << 16 |
                        ((p >> 8 & 0xFF) * tint.b / 255) << 8 | (p & 0xFF);
                argb[static_cast<size_t>(y) * w + x] = p >> 8 | p << 24;
            }
        CachedText t;
        if (!Upload(argb, w, h, t)) return nullptr;
        it = scaled_.emplace(std::move(key), t).first;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

Renderer::CachedText* Renderer::Frame(const UiObject& o, const SDL_FRect& box) {
    // Laid out in output pixels, each frame pixel a whole number of them, so its edges stay crisp.
    const int pixel = std::max(1, static_cast<int>(std::lround(kFramePixel * scale_)));
    const int w = static_cast<int>(box.w * scale_), h = static_cast<int>(box.h * scale_);
    if (w <= 0 || h <= 0 || w > 2 * canvasW_ || h > 2 * canvasH_) return nullptr;
    const Color c = o.background;
    std::string key = o.frame + '#' + std::to_string(w) + 'x' + std::to_string(h) + ',' + std::to_string(pixel) + ',' +
                      std::to_string(o.frameInset) + ',' + std::to_string(c.r) + ',' + std::to_string(c.g) + ',' +
                      std::to_string(c.b);
    auto it = scaled_.find(key);
    if (it == scaled_.end()) {
        auto image = platform::ParseSprite(platform::SpriteText(o.frame));
        if (!image || image->width <= 0 || image->height <= 0) return nullptr;
        const std::vector<uint32_t> argb = platform::FramePixels(*image, w, h, pixel, o.frameInset, c);
        CachedText t;
        // Tinted already, so the copy converts nothing.
        if (!Upload(argb, w, h, t)) return nullptr;
        t.opaque =
            std::all_of(image->pixels.begin(), image->pixels.end(), [](uint32_t p) { return (p & 0xFF) == 0xFF; });
        it = scaled_.emplace(std::move(key), t).first;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

bool Renderer::DrawFrame(const UiObject& o, const SDL_FRect& box, float alpha) {
    const float a = o.background.a * alpha;
    if (a < 1) return true;
    CachedText* t = Frame(o, box);
    if (!t) return false;
    const Uint8 a8 = static_cast<Uint8>(a);
    SDL_SetTextureAlphaMod(t->texture, a8);
    SDL_SetTextureBlendMode(t->texture, t->opaque && a8 == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyF(sdl_, t->texture, nullptr, &box);
    return true;
}

void Renderer::DrawScrolled(const SpriteTexture& t, const SDL_FRect& box, int offset) {
    // The picture moves left by `offset` texture pixels and wraps around.
    const float scale = box.w / t.w;
    const SDL_Rect right{offset, 0, t.w - offset, t.h};
    const SDL_FRect rightDst{box.x, box.y, right.w * scale, box.h};
    SDL_RenderCopyF(sdl_, t.texture, &right, &rightDst);
    if (offset == 0) return;
    const SDL_Rect left{0, 0, offset, t.h};
    const SDL_FRect leftDst{box.x + rightDst.w, box.y, offset * scale, box.h};
    SDL_RenderCopyF(sdl_, t.texture, &left, &leftDst);
}

TTF_Font* Renderer::Font(int size) const {
    auto it = fonts_.find(size);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = fontPath_.empty() ? nullptr : TTF_OpenFont(fontPath_.c_str(), size);
    if (f) fonts_[size] = f;
    return f;
}

namespace {

// Whether the first thing drawn is an opaque fill over the whole canvas, so nothing of an
// earlier frame can show through and the canvas need not be cleared first.
bool CoversCanvas(const UiObject& o, float w, float h) {
    if (!o.activeSelf || o.groupAlpha < 1 || o.rect.x != 0 || o.rect.y != 0) return false;
    if (o.background.a == 255) return o.rect.w >= w && o.rect.h >= h;
    if (o.background.a != 0 || !o.sprite.empty() || !o.text.empty() || o.isInputField) return false;
    return !o.children().empty() && CoversCanvas(*o.children().front(), w, h);
}

constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kFieldFrame{96, 88, 112, 255};
constexpr Color kFocusFrame{235, 225, 200, 255};
constexpr float kFrameWidth = 4;

}  // namespace

bool CaretOn() { return (SDL_GetTicks() / 500) % 2 == 0; }

void Renderer::Animate(UiObject& o, float seconds, float alpha) {
    // The same objects Draw shows: shown, not faded out, with a picture.
    if (!o.activeSelf) return;
    alpha *= o.groupAlpha;
    if (alpha > 0.001f && !o.sprite.empty()) {
        auto walking = o.animFlags.find("isWalking");
        if (walking != o.animFlags.end() && walking->second) {
            if (const SpriteTexture* t = Sprite(o.sprite)) {
                float& scroll = scroll_[&o];
                scroll = std::fmod(scroll + seconds * kWalkSpeed, static_cast<float>(t->w));
            }
        }
    }
    for (auto& child : o.children()) Animate(*child, seconds, alpha);
}

void Renderer::Draw(UiObject& root, const UiObject* focused) {
    ++frame_;
    caretOn_ = CaretOn();
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_RenderGetScale(sdl_, &scale_, &scaleY_);
    if (scale_ <= 0) scale_ = 1;
    if (scaleY_ <= 0) scaleY_ = 1;
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(sdl_, &outW, &outH);
    canvasW_ = root.rect.w;
    canvasH_ = root.rect.h;
    const bool bordered = canvasW_ * scale_ < outW - 1 || canvasH_ * scaleY_ < outH - 1;
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    if (bordered || !CoversCanvas(root, canvasW_, canvasH_)) SDL_RenderClear(sdl_);
    DrawObject(root, 0, 0, 1, focused);
    if (frame_ % 60 == 0) Evict();
}

void Renderer::DrawObject(UiObject& o, float parentX, float parentY, float alpha, const UiObject* focused) {
    if (!o.activeSelf) return;
    alpha *= o.groupAlpha;
    const float cx = parentX + o.rect.x, cy = parentY + o.rect.y;
    if (alpha > 0.001f) {
        const SDL_FRect box{canvasW_ / 2 + cx - o.rect.w / 2, canvasH_ / 2 - cy - o.rect.h / 2, o.rect.w, o.rect.h};
        auto fill = [&](Color c, float widthShare) {
            const float a = c.a * alpha;
            if (a < 1) return;
            // Blending only what shows through: most of the screen is opaque.
            SDL_SetRenderDrawBlendMode(sdl_, a >= 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, static_cast<Uint8>(a));
            SDL_FRect r = box;
            r.w *= widthShare;
            SDL_RenderFillRectF(sdl_, &r);
        };
        if (!o.frame.empty() && DrawFrame(o, box, alpha)) {
        } else if (o.background.a * alpha >= 255) {
            FillUncovered(o, cx, cy, box, o.background);
        } else {
            fill(o.background, 1);
        }
        if (!o.sprite.empty()) {
            const float share = o.fillAmount < 0 ? 0 : (o.fillAmount > 1 ? 1 : o.fillAmount);
            if (const SpriteTexture* t = Sprite(o.sprite)) {
                const Color c = o.spriteColor;
                const Uint8 a = static_cast<Uint8>(c.a * alpha);
                SDL_SetTextureColorMod(t->texture, c.r, c.g, c.b);
                SDL_SetTextureAlphaMod(t->texture, a);
                SDL_SetTextureBlendMode(t->texture, t->opaque && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                // The tint goes into the scaled picture's pixels once, where laying it in gives the
                // pixels the renderer's tinted copy would: every pixel opaque or clear, drawn opaque.
                const bool laidIn = t->crisp && a == 255;
                auto walking = o.animFlags.find("isWalking");
                if (walking != o.animFlags.end() && walking->second) {
                    DrawScrolled(*t, box, static_cast<int>(scroll_[&o]));
                } else if (CachedText* big = share < 1 ? nullptr : Scaled(o.sprite, box, laidIn ? c : kWhite)) {
                    if (laidIn) SDL_SetTextureColorMod(big->texture, 255, 255, 255);
                    else SDL_SetTextureColorMod(big->texture, c.r, c.g, c.b);
                    SDL_SetTextureAlphaMod(big->texture, a);
                    SDL_SetTextureBlendMode(big->texture,
                                            t->opaque && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                    SDL_RenderCopyF(sdl_, big->texture, nullptr, &box);
                } else {
                    const SDL_Rect src{0, 0, std::max(0, static_cast<int>(std::lround(t->w * share))), t->h};
                    SDL_FRect dst = box;
                    dst.w *= share;
                    if (src.w > 0) SDL_RenderCopyF(sdl_, t->texture, &src, &dst);
                }
            } else {
                fill(o.spriteColor, share);
            }
        }
        if (o.isInputField) {
            const bool editing = &o == focused;
            // A frame marks the field, brighter while it takes the keys.
            const Color frame = editing ? kFocusFrame : kFieldFrame;
            const SDL_FRect edges[] = {{box.x, box.y, box.w, kFrameWidth},
                                       {box.x, box.y + box.h - kFrameWidth, box.w, kFrameWidth},
                                       {box.x, box.y, kFrameWidth, box.h},
                                       {box.x + box.w - kFrameWidth, box.y, kFrameWidth, box.h}};
            SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(sdl_, frame.r, frame.g, frame.b, 255);
            SDL_RenderFillRectsF(sdl_, edges, 4);
            // The placeholder holds what the field stands for now (the hero's name), so it
            // reads as plainly as typed text.
            std::string shown = o.text.empty() && !editing ? o.placeholder : o.text;
            const Color color = o.textColor;
            if (editing && caretOn_) shown += "|";
            if (!shown.empty()) DrawText(o, shown, color, box, alpha);
        } else if (!o.text.empty()) {
            DrawText(o, o.text, o.textColor, box, alpha);
        }
    }
    for (auto& child : o.children()) DrawObject(*child, cx, cy, alpha, focused);
    if (&o == focused && !o.isInputField && alpha > 0.001f) DrawOutline(cx, cy, o.rect);
}

SDL_Rect Renderer::Reach(const SDL_FRect& box, bool fill) const {
    // The position and the size are scaled apart and lose their fractions; a fill is a pixel at least.
    SDL_Rect r{static_cast<int>(box.x * scale_), static_cast<int>(box.y * scaleY_), static_cast<int>(box.w * scale_),
               static_cast<int>(box.h * scaleY_)};
    if (fill) {
        r.w = std::max(r.w, 1);
        r.h = std::max(r.h, 1);
    }
    return r;
}

void Renderer::Covers(UiObject& o, float cx, float cy, std::vector<SDL_Rect>& out) {
    for (auto& child : o.children()) {
        UiObject& c = *child;
        if (!c.activeSelf || c.groupAlpha < 1) continue;
        const float x = cx + c.rect.x, y = cy + c.rect.y;
        const SDL_FRect box{canvasW_ / 2 + x - c.rect.w / 2, canvasH_ / 2 - y - c.rect.h / 2, c.rect.w, c.rect.h};
        bool covers = false, fill = false;
        if (box.x >= 0 && box.y >= 0 && c.background.a == 255) {
            // Drawn as DrawFrame draws it, or filled when there is no frame picture.
            CachedText* frame = c.frame.empty() ? nullptr : Frame(c, box);
            fill = !frame;
            covers = !frame || frame->opaque;
        }
        auto walking = c.animFlags.find("isWalking");
        if (!covers && box.x >= 0 && box.y >= 0 && !c.sprite.empty() && c.spriteColor.a == 255 && c.fillAmount >= 1 &&
            (walking == c.animFlags.end() || !walking->second)) {
            // Copied whole as DrawObject copies it.
            const SpriteTexture* t = Sprite(c.sprite);
            covers = t && t->opaque && Scaled(c.sprite, box, t->crisp ? c.spriteColor : kWhite);
        }
        if (covers) out.push_back(Reach(box, fill));
        else Covers(c, x, y, out);
    }
}

void Renderer::FillUncovered(UiObject& o, float cx, float cy, const SDL_FRect& box, Color c) {
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, 255);
    const SDL_Rect area = Reach(box, true);
    covers_.clear();
    if (area.x >= 0 && area.y >= 0) Covers(o, cx, cy, covers_);
    if (covers_.empty()) {
        SDL_RenderFillRectF(sdl_, &box);
        return;
    }
    // What the covers leave of the area, in bands between their top and bottom edges; a
    // band that leaves the same columns as the one above lengthens its rectangles.
    const int right = area.x + area.w, bottom = area.y + area.h;
    std::vector<int> edges{area.y, bottom};
    for (SDL_Rect& r : covers_) {
        const int x0 = std::max(r.x, area.x), y0 = std::max(r.y, area.y);
        const int x1 = std::min(r.x + r.w, right), y1 = std::min(r.y + r.h, bottom);
        r = x1 > x0 && y1 > y0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{0, 0, 0, 0};
        if (r.w > 0) edges.insert(edges.end(), {y0, y1});
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<SDL_Rect> gaps;
    size_t bandStart = 0;  // the previous band's gaps in `gaps`
    std::vector<std::pair<int, int>> spans;
    for (size_t e = 0; e + 1 < edges.size(); ++e) {
        const int y0 = edges[e], y1 = edges[e + 1];
        spans.clear();
        for (const SDL_Rect& r : covers_)
            if (r.w > 0 && r.y <= y0 && r.y + r.h >= y1) spans.emplace_back(r.x, r.x + r.w);
        std::sort(spans.begin(), spans.end());
        std::vector<SDL_Rect> band;
        int x = area.x;
        for (const auto& [s0, s1] : spans) {
            if (s0 > x) band.push_back({x, y0, s0 - x, y1 - y0});
            x = std::max(x, s1);
        }
        if (x < right) band.push_back({x, y0, right - x, y1 - y0});
        const bool same = gaps.size() - bandStart == band.size() &&
                          std::equal(band.begin(), band.end(), gaps.begin() + static_cast<long>(bandStart),
                                     [](const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.w == b.w; });
        if (same && !band.empty() && gaps.back().y + gaps.back().h == y0) {
            for (size_t i = bandStart; i < gaps.size(); ++i) gaps[i].h += y1 - y0;
        } else {
            bandStart = gaps.size();
            gaps.insert(gaps.end(), band.begin(), band.end());
        }
    }
    // Back in canvas units, half a pixel in, so that the renderer's scaling lands on the same pixels.
    std::vector<SDL_FRect> rects;
    rects.reserve(gaps.size());
    for (const SDL_Rect& g : gaps)
        rects.push_back({(g.x + 0.5f) / scale_, (g.y + 0.5f) / scaleY_, (g.w + 0.5f) / scale_, (g.h + 0.5f) / scaleY_});
    if (!rects.empty()) SDL_RenderFillRectsF(sdl_, rects.data(), static_cast<int>(rects.size()));
}

void Renderer::DrawOutline(float cx, float cy, const platform::Rect& rect) {
    // A bright frame just outside the button, on top of its caption.
    constexpr float kWidth = 6;
    const float left = canvasW_ / 2.0f + cx - rect.w / 2 - kWidth, top = canvasH_ / 2.0f - cy - rect.h / 2 - kWidth;
    const float w = rect.w + 2 * kWidth, h = rect.h + 2 * kWidth;
    const SDL_FRect sides[4] = {{left, top, w, kWidth},
                                {left, top + h - kWidth, w, kWidth},
                                {left, top, kWidth, h},
                                {left + w - kWidth, top, kWidth, h}};
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, 255, 214, 90, 255);
    SDL_RenderFillRectsF(sdl_, sides, 4);
}

void Renderer::DrawText(const UiObject& o, const std::string& text, Color color, const SDL_FRect& box, float alpha) {
    // Laid out at the output's own pixel size, so the text is copied, never scaled.
    const int size = std::max(8, static_cast<int>(std::lround(o.fontSize * scale_)));
    CachedText* t = Text(text, size, static_cast<int>(box.w * scale_), static_cast<int>(box.h * scale_), color, o.align,
                         platform::Backdrop(o), platform::TextContrast(o));
    if (!t || !t->texture) return;
    SDL_SetTextureAlphaMod(t->texture, static_cast<Uint8>(255 * alpha));
    const float w = t->w / scale_, h = t->h / scale_;
    SDL_FRect dst{box.x, box.y + (box.h - h) / 2, w, h};
    if (o.align == platform::TextAlign::Center) dst.x = box.x + (box.w - w) / 2;
    else if (o.align == platform::TextAlign::Right) dst.x = box.x + box.w - w;
    SDL_RenderCopyF(sdl_, t->texture, nullptr, &dst);
}

Renderer::CachedText* Renderer::Text(const std::string& text, int size, int wrapWidth, int boxHeight, Color base,
                                     platform::TextAlign align, Color backdrop, float contrast) {
    std::string key = platform::TextKey(text, size, wrapWidth, base, align, backdrop, contrast);
    if (textScale != 1) key += '\x1e' + std::to_string(textScale) + ',' + std::to_string(boxHeight);
    auto it = cache_.find(key);
    if (it != cache_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    auto layOut = [&](TTF_Font* f) {
        return platform::LayOutText(text, base, wrapWidth, [f](const std::string& s) {
            int w = 0, h = 0;
            TTF_SizeUTF8(f, s.c_str(), &w, &h);
            return w;
        });
    };
    const int drawn = platform::ScaledTextSize(size, textScale, [&](int s) {
        TTF_Font* f = Font(s);
        if (!f) return false;
        const platform::TextLayout l = layOut(f);
        return l.width <= wrapWidth && TTF_FontLineSkip(f) * static_cast<int>(l.lines.size()) <= boxHeight;
    });
    TTF_Font* font = Font(drawn);
    if (!font) return nullptr;

    const platform::TextLayout layout = layOut(font);
    const auto& lines = layout.lines;
    const auto& widths = layout.widths;
    const int maxW = layout.width;
    const int lineSkip = TTF_FontLineSkip(font);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, maxW, std::max(1, lineSkip * static_cast<int>(lines.size())), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
    for (size_t l = 0; l < lines.size(); ++l) {
        int offset = 0;
        if (align == platform::TextAlign::Center) offset = (maxW - widths[l]) / 2;
        else if (align == platform::TextAlign::Right) offset = maxW - widths[l];
        for (const auto& p : lines[l]) {
            if (p.text.empty() || p.text == " ") continue;
            const Color lifted = platform::LiftToContrast(p.color, backdrop, contrast);
            SDL_Color c{lifted.r, lifted.g, lifted.b, lifted.a};
            SDL_Surface* s = TTF_RenderUTF8_Blended(font, p.text.c_str(), c);
            if (!s) continue;
            SDL_SetSurfaceAlphaMod(s, p.color.a);
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_Rect dst{p.x + offset, static_cast<int>(l) * lineSkip, s->w, s->h};
            SDL_BlitSurface(s, nullptr, surface, &dst);
            SDL_FreeSurface(s);
        }
    }
    CachedText t;
    t.texture = SDL_CreateTextureFromSurface(sdl_, surface);
    t.w = surface->w;
    t.h = surface->h;
    t.lastUsed = frame_;
    SDL_FreeSurface(surface);
    if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    return &cache_.emplace(std::move(key), t).first->second;
}

void Renderer::Evict() {
    for (auto* textures : {&cache_, &scaled_}) {
        for (auto it = textures->begin(); it != textures->end();) {
            if (frame_ - it->second.lastUsed > 120) {
                SDL_DestroyTexture(it->second.texture);
                it = textures->erase(it);
            } else {
                ++it;
            }
        }
    }
}

}  // namespace sdlfront
