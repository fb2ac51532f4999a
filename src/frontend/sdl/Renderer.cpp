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
    if (!list_.MadeOnce({box.x, box.y, box.w, box.h})) return nullptr;
    const int w = static_cast<int>(box.w * scale_), h = static_cast<int>(box.h * scale_);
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

Renderer::CachedText* Renderer::Frame(const platform::DrawCommand& c, const SDL_FRect& box) {
    // Laid out in output pixels, each frame pixel a whole number of them, so its edges stay crisp.
    const int pixel = std::max(1, static_cast<int>(std::lround(kFramePixel * scale_)));
    const int w = static_cast<int>(box.w * scale_), h = static_cast<int>(box.h * scale_);
    const Color tint = c.color;
    std::string key = *c.name + '#' + std::to_string(w) + 'x' + std::to_string(h) + ',' + std::to_string(pixel) + ',' +
                      std::to_string(c.inset) + ',' + std::to_string(tint.r) + ',' + std::to_string(tint.g) + ',' +
                      std::to_string(tint.b);
    auto it = scaled_.find(key);
    if (it == scaled_.end()) {
        auto image = platform::ParseSprite(platform::SpriteText(*c.name));
        if (!image || image->width <= 0 || image->height <= 0) return nullptr;
        const std::vector<uint32_t> argb = platform::FramePixels(*image, w, h, pixel, c.inset, tint);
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

constexpr Color kWhite{255, 255, 255, 255};

}  // namespace

bool CaretOn() { return (SDL_GetTicks() / 500) % 2 == 0; }

void Renderer::Draw(UiObject& root, const UiObject* focused) {
    ++frame_;
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_RenderGetScale(sdl_, &scale_, &scaleY_);
    if (scale_ <= 0) scale_ = 1;
    if (scaleY_ <= 0) scaleY_ = 1;
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(sdl_, &outW, &outH);
    list_.Build(root, focused, CaretOn(), {scale_, scaleY_, true});
    const bool bordered = root.rect.w * scale_ < outW - 1 || root.rect.h * scaleY_ < outH - 1;
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    if (bordered || !list_.CoversCanvas()) SDL_RenderClear(sdl_);
    for (const platform::DrawCommand& c : list_.commands()) Execute(c);
    if (frame_ % 60 == 0) Evict();
}

void Renderer::Execute(const platform::DrawCommand& c) {
    using Kind = platform::DrawCommand::Kind;
    const SDL_FRect box{c.box.x, c.box.y, c.box.w, c.box.h};
    const Uint8 a = c.alpha;
    switch (c.kind) {
        case Kind::Fill:
            // Blending only what shows through: most of the screen is opaque.
            SDL_SetRenderDrawBlendMode(sdl_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(sdl_, c.color.r, c.color.g, c.color.b, a);
            if (!c.split) {
                SDL_RenderFillRectF(sdl_, &box);
                break;
            }
            gaps_.clear();
            for (uint32_t i = c.firstGap; i < c.firstGap + c.gapCount; ++i) {
                const platform::DrawBox& g = list_.gaps()[i];
                gaps_.push_back({g.x, g.y, g.w, g.h});
            }
            if (!gaps_.empty()) SDL_RenderFillRectsF(sdl_, gaps_.data(), static_cast<int>(gaps_.size()));
            break;
        case Kind::Frame:
            if (CachedText* t = Frame(c, box)) {
                SDL_SetTextureAlphaMod(t->texture, a);
                SDL_SetTextureBlendMode(t->texture, t->opaque && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_RenderCopyF(sdl_, t->texture, nullptr, &box);
            }
            break;
        case Kind::Picture:
        case Kind::Walking:
            if (const SpriteTexture* t = Sprite(*c.name)) {
                const Color tint = c.color;
                SDL_SetTextureColorMod(t->texture, tint.r, tint.g, tint.b);
                SDL_SetTextureAlphaMod(t->texture, a);
                SDL_SetTextureBlendMode(t->texture, t->opaque && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                // The tint goes into the scaled picture's pixels once, where laying it in gives the
                // pixels the renderer's tinted copy would: every pixel opaque or clear, drawn opaque.
                const bool laidIn = t->crisp && a == 255;
                if (c.kind == Kind::Walking) {
                    DrawScrolled(*t, box, c.offset);
                } else if (CachedText* big = c.share < 1 ? nullptr : Scaled(*c.name, box, laidIn ? tint : kWhite)) {
                    if (laidIn) SDL_SetTextureColorMod(big->texture, 255, 255, 255);
                    else SDL_SetTextureColorMod(big->texture, tint.r, tint.g, tint.b);
                    SDL_SetTextureAlphaMod(big->texture, a);
                    SDL_SetTextureBlendMode(big->texture,
                                            t->opaque && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                    SDL_RenderCopyF(sdl_, big->texture, nullptr, &box);
                } else {
                    const SDL_Rect src{0, 0, std::max(0, static_cast<int>(std::lround(t->w * c.share))), t->h};
                    SDL_FRect dst = box;
                    dst.w *= c.share;
                    if (src.w > 0) SDL_RenderCopyF(sdl_, t->texture, &src, &dst);
                }
            }
            break;
        case Kind::Text: DrawText(c, box); break;
    }
}

void Renderer::DrawText(const platform::DrawCommand& c, const SDL_FRect& box) {
    const std::string* text = c.name;
    if (c.caret) {
        shown_ = *c.name;
        shown_ += '|';
        text = &shown_;
    }
    // Laid out at the output's own pixel size, so the text is copied, never scaled.
    const int size = std::max(8, static_cast<int>(std::lround(c.fontSize * scale_)));
    CachedText* t = Text(*text, size, static_cast<int>(box.w * scale_), static_cast<int>(box.h * scale_), c.color,
                         c.align, c.backdrop, c.contrast);
    if (!t || !t->texture) return;
    SDL_SetTextureAlphaMod(t->texture, c.alpha);
    const float w = t->w / scale_, h = t->h / scale_;
    SDL_FRect dst{box.x, box.y + (box.h - h) / 2, w, h};
    if (c.align == platform::TextAlign::Center) dst.x = box.x + (box.w - w) / 2;
    else if (c.align == platform::TextAlign::Right) dst.x = box.x + box.w - w;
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
