#pragma once
// Draws an interface tree onto an SDL renderer whose logical size is the root's rectangle: carries
// out its draw list with textures made once for each picture, frame and text.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/DrawList.h"
#include "platform/Preferences.h"
#include "platform/UiObject.h"

namespace sdlfront {

// Finds the default font (DejaVu Sans) through fontconfig; empty when there is none.
std::string FindDefaultFont();
// The font found at an earlier launch while its file is still there, else a fresh lookup
// (kept for the next launch).
std::string RememberedFont(platform::Preferences& prefs);
inline constexpr const char* kFontKey = "fontPath";
inline constexpr const char* kKnownFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Whether a focused input field shows its caret now.
bool CaretOn();

class Renderer {
public:
    Renderer(SDL_Renderer* sdl, std::string fontPath);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool FontLoaded() const { return !fonts_.empty() || Font(40) != nullptr; }
    // Moves the walking pictures by `seconds` (never the game's time), drawn or not.
    void Animate(platform::UiObject& root, float seconds) { list_.Animate(root, seconds); }
    // `focused`: the edited field, which shows its caret, or the button the keys have chosen,
    // drawn with an outline.
    void Draw(platform::UiObject& root, const platform::UiObject* focused);
    // The canvas's share of the interface scale for the text (scenes::Canvas::textScale).
    float textScale = 1;

private:
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        unsigned long lastUsed = 0;
        bool opaque = false;  // every pixel fully opaque: drawn without blending
    };
    struct SpriteTexture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        bool opaque = false;  // every pixel fully opaque: drawn without blending
        bool crisp = false;   // every pixel fully opaque or fully clear: a tint can be laid into it
    };
    // The picture of a sprite id, made once; null when there is no picture of that id.
    const SpriteTexture* Sprite(const std::string& id);
    // A picture scaled once to the output's size of `box`, its pixels tinted by `tint`
    // (white leaves them as they are): a copy that scales or tints costs several times a
    // plain one.
    CachedText* Scaled(const std::string& id, const SDL_FRect& box, platform::Color tint);
    // Makes `t`'s texture from ARGB pixels, w by h; false when the renderer has no room.
    bool Upload(const std::vector<uint32_t>& argb, int w, int h, CachedText& t);
    // A frame, tinted and laid out once for each output size of its box, so a frame costs
    // one plain copy; null when there is no frame picture.
    CachedText* Frame(const platform::DrawCommand& c, const SDL_FRect& box);
    void DrawScrolled(const SpriteTexture& t, const SDL_FRect& box, int offset);
    void Execute(const platform::DrawCommand& c);
    void DrawText(const platform::DrawCommand& c, const SDL_FRect& box);
    // `backdrop`: the opaque fill the text lies on; every colour of the text is lifted to
    // `contrast` against it.
    CachedText* Text(const std::string& text, int size, int wrapWidth, int boxHeight, platform::Color base,
                     platform::TextAlign align, platform::Color backdrop, float contrast);
    TTF_Font* Font(int size) const;
    void Evict();

    SDL_Renderer* sdl_;
    std::string fontPath_;
    mutable std::map<int, TTF_Font*> fonts_;
    std::unordered_map<std::string, CachedText> cache_;
    std::unordered_map<std::string, SpriteTexture> sprites_;
    std::unordered_map<std::string, CachedText> scaled_;
    // Canvas units a frame's pixel stands for, rounded to whole output pixels so its edges stay crisp.
    static constexpr float kFramePixel = 6;
    unsigned long frame_ = 0;
    platform::DrawList list_;
    std::vector<SDL_FRect> gaps_;  // a split fill's rectangles, in the renderer's own type
    std::string shown_;            // a text with its caret
    float scale_ = 1;              // output pixels per canvas unit
    float scaleY_ = 1;             // the same, down
};

}  // namespace sdlfront
