// The renderer's short cuts draw what a plain blended, scaled copy would.
#include "frontend/sdl/Renderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/RichText.h"
#include "platform/Sprite.h"

namespace {

using platform::UiObject;
// The renderer lays the tree out on its root's rectangle: the portrait canvas here.
constexpr int kCanvasW = 1080;
constexpr int kCanvasH = 1920;

// A software canvas of the given output size showing the whole logical canvas.
struct Output {
    explicit Output(int w, int h) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        SDL_RenderSetLogicalSize(sdl, kCanvasW, kCanvasH);
    }
    ~Output() {
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    Uint32 At(int x, int y) const { return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x]; }
    SDL_Surface* surface;
    SDL_Renderer* sdl;
};

// Screen coordinates of an object's box whose centre is given in canvas units from the centre.
UiObject& Box(UiObject& parent, const char* name, float x, float y, float w, float h) {
    UiObject& o = parent.AddChild(name);
    o.rect = {x, y, w, h};
    return o;
}

TEST(Renderer, BlendsOnlyWhatShowsThrough) {
    Output out(kCanvasW, kCanvasH);
    UiObject root;
    root.rect = {0, 0, kCanvasW, kCanvasH};
    Box(root, "Backdrop", 0, 0, kCanvasW, kCanvasH).background = {200, 0, 0, 255};
    Box(root, "Veil", 0, 0, 100, 100).background = {0, 0, 200, 128};
    Box(root, "Solid", 300, 0, 100, 100).background = {0, 200, 0, 255};
    sdlfront::Renderer renderer(out.sdl, "");
    renderer.Draw(root, nullptr);
    const Uint32 veil = out.At(kCanvasW / 2, kCanvasH / 2);
    EXPECT_NEAR((veil >> 16) & 0xFF, 200 * 127 / 255, 2) << "the backdrop shows through the veil";
    EXPECT_NEAR(veil & 0xFF, 200 * 128 / 255, 2);
    EXPECT_EQ(out.At(kCanvasW / 2 + 300, kCanvasH / 2), 0xFF00C800u);
    EXPECT_EQ(out.At(5, 5), 0xFFC80000u);
}

TEST(Renderer, AnEarlierFrameNeverShowsThroughAPartialBackdrop) {
    Output out(kCanvasW, kCanvasH);
    UiObject root;
    root.rect = {0, 0, kCanvasW, kCanvasH};
    UiObject& backdrop = Box(root, "Backdrop", 0, 0, kCanvasW, kCanvasH);
    backdrop.background = {200, 0, 0, 255};
    sdlfront::Renderer renderer(out.sdl, "");
    renderer.Draw(root, nullptr);
    backdrop.rect.w = 100;
    renderer.Draw(root, nullptr);
    EXPECT_EQ(out.At(5, 5), 0xFF000000u);
}

TEST(Renderer, TheKeysFocusIsFramedJustOutsideTheButton) {
    Output out(kCanvasW, kCanvasH);
    UiObject root;
    root.rect = {0, 0, kCanvasW, kCanvasH};
    Box(root, "Backdrop", 0, 0, kCanvasW, kCanvasH).background = {200, 0, 0, 255};
    UiObject& button = Box(root, "Button", 0, 0, 200, 100);
    button.background = {0, 0, 200, 255};
    button.onClick.push_back([] {});
    // A caption filling the button stays whole: the frame lies around it.
    Box(button, "Caption", 0, 0, 200, 100).background = {0, 200, 0, 255};
    sdlfront::Renderer renderer(out.sdl, "");
    const int justOutside = kCanvasW / 2 + 103, inside = kCanvasW / 2 + 50;
    renderer.Draw(root, nullptr);
    EXPECT_EQ(out.At(justOutside, kCanvasH / 2), 0xFFC80000u);
    renderer.Draw(root, &button);
    EXPECT_EQ(out.At(justOutside, kCanvasH / 2), 0xFFFFD65Au);
    EXPECT_EQ(out.At(kCanvasW / 2 + 101, kCanvasH / 2), 0xFFFFD65Au);
    EXPECT_EQ(out.At(kCanvasW / 2 + 107, kCanvasH / 2), 0xFFC80000u) << "six units wide";
    EXPECT_EQ(out.At(inside, kCanvasH / 2), 0xFF00C800u) << "the button itself is drawn as before";
}

// Text on an opaque fill is drawn in colours lifted to read on it, the tags' colours too;
// a colour that reads already is drawn as it is.
TEST(Renderer, TextColoursAreLiftedToReadOnTheirFill) {
    const std::string font = sdlfront::FindDefaultFont();
    if (font.empty() || TTF_Init() != 0) GTEST_SKIP() << "no font to draw with";
    Output out(kCanvasW, kCanvasH);
    UiObject root;
    root.rect = {0, 0, kCanvasW, kCanvasH};
    UiObject& panel = Box(root, "Panel", 0, 0, kCanvasW, kCanvasH);
    panel.background = {24, 22, 30, 255};
    // Full blocks: the middle of a glyph is its colour, untouched by smoothing.
    Box(panel, "Blue", 0, 200, 600, 200).text = "<color=#0000FF>███</color>";
    Box(panel, "Gold", 0, -200, 600, 200).text = "<color=#FFBA00>███</color>";
    for (auto& child : panel.children()) child->fontSize = 160;
    {
        sdlfront::Renderer renderer(out.sdl, font);
        renderer.Draw(root, nullptr);
    }
    auto colour = [&](int y) {
        const Uint32 p = out.At(kCanvasW / 2, kCanvasH / 2 - y);
        return platform::Color{static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
                               255};
    };
    const platform::Color blue = colour(200), gold = colour(-200);
    EXPECT_GE(platform::ContrastRatio(blue, panel.background), 4.4f);
    EXPECT_GT(blue.r, 0) << "lightened towards white";
    EXPECT_EQ(blue.b, 255);
    EXPECT_EQ(gold, (platform::Color{255, 186, 0, 255}));
    TTF_Quit();
}

// A picture drawn by the renderer matches SDL's own scaled, blended, tinted copy of it,
// pixel for pixel, at the window's scale and at the headless one, with pixels opaque and
// clear (the hero) and half clear (a titled monster).
TEST(Renderer, PicturesLookAsTheScaledCopyWould) {
    struct Case {
        const char* sprite;
        int outW, outH;
        SDL_FRect box;  // canvas units from the top left
        platform::Color tint;
    };
    const Case cases[] = {{"hero", 540, 960, {190, 175, 200, 300}, {255, 255, 255, 255}},
                          {"hero", kCanvasW, kCanvasH, {505, 40, 30, 30}, {255, 255, 255, 255}},
                          {"hero", 540, 960, {101, 33, 77, 51}, {255, 255, 255, 255}},
                          {"hero", 540, 960, {190, 175, 200, 300}, {220, 215, 195, 255}},
                          {"hero", 540, 960, {101, 33, 77, 51}, {43, 255, 0, 255}},
                          {"hero", 540, 960, {190, 175, 200, 300}, {220, 215, 195, 128}},
                          {"monster-0-titled", 540, 960, {190, 175, 240, 240}, {200, 90, 90, 255}}};
    for (const Case& c : cases) {
        auto image = platform::ParseSprite(platform::SpriteText(c.sprite));
        ASSERT_TRUE(image);
        Output mine(c.outW, c.outH), plain(c.outW, c.outH);
        UiObject root;
        root.rect = {0, 0, kCanvasW, kCanvasH};
        root.rect = {0, 0, kCanvasW, kCanvasH};
        Box(root, "Backdrop", 0, 0, kCanvasW, kCanvasH).background = {20, 30, 40, 255};
        UiObject& hero = Box(root, "Hero", c.box.x + c.box.w / 2 - kCanvasW / 2.0f,
                             kCanvasH / 2.0f - c.box.y - c.box.h / 2, c.box.w, c.box.h);
        hero.sprite = c.sprite;
        hero.spriteColor = c.tint;
        sdlfront::Renderer renderer(mine.sdl, "");
        renderer.Draw(root, nullptr);

        SDL_SetRenderDrawColor(plain.sdl, 20, 30, 40, 255);
        SDL_RenderClear(plain.sdl);
        SDL_Texture* t = SDL_CreateTexture(plain.sdl, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, image->width,
                                           image->height);
        SDL_UpdateTexture(t, nullptr, image->pixels.data(), image->width * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
        SDL_SetTextureColorMod(t, c.tint.r, c.tint.g, c.tint.b);
        SDL_SetTextureAlphaMod(t, c.tint.a);
        SDL_RenderCopyF(plain.sdl, t, nullptr, &c.box);
        SDL_DestroyTexture(t);

        int differing = 0;
        for (int y = 0; y < c.outH; ++y)
            for (int x = 0; x < c.outW; ++x) differing += mine.At(x, y) != plain.At(x, y);
        EXPECT_EQ(differing, 0) << c.sprite << " tint " << int{c.tint.r} << " output " << c.outW << " box " << c.box.x
                                << "," << c.box.y << " " << c.box.w << "x" << c.box.h;
    }
}

// A fill is drawn only where its opaque children leave it showing; the picture is the one
// the whole fill under them gives, at any scale, with boxes off the output's pixel grid.
TEST(Renderer, AFillUnderOpaqueChildrenLooksAsTheWholeFillWould) {
    auto build = [](UiObject& root, bool fillUnder) {
        root.rect = {0, 0, kCanvasW, kCanvasH};
        const platform::Color backdrop{30, 20, 40, 255};
        if (fillUnder) Box(root, "Under", 0, 0, kCanvasW, kCanvasH).background = backdrop;
        UiObject& panel = Box(root, "Panel", 0, 0, kCanvasW, kCanvasH);
        if (!fillUnder) panel.background = backdrop;
        Box(panel, "Bar", 0, 905.3f, 1080, 110.7f).background = {22, 20, 28, 255};
        UiObject& view = Box(panel, "View", 0.3f, 655.6f, 1080, 380.2f);
        Box(view, "Wall", 0, 0, 1080, 380.2f).sprite = "dungeon-bg-0";
        UiObject& hero = Box(view, "Hero", -250, -20, 200, 300);
        hero.sprite = "hero";
        hero.spriteColor = {220, 215, 195, 255};
        UiObject& button = Box(panel, "Button", -250.5f, 75.25f, 440.3f, 100.1f);
        button.background = {52, 44, 70, 255};
        button.frame = "frame-button";
        Box(panel, "Veil", 100, -300, 333, 333).background = {0, 0, 200, 128};
        Box(panel, "Faded", -300, -300, 123, 77).background = {0, 200, 0, 255};
        panel.children().back()->groupAlpha = 0.5f;
        Box(panel, "Log", 0.4f, -530.6f, 1079, 570.3f).background = {24, 22, 30, 255};
        Box(panel, "Edge", 539, -900, 40, 40).background = {200, 200, 0, 255};
    };
    for (auto [w, h] : {std::pair{540, 960}, {kCanvasW, kCanvasH}, {377, 701}, {1000, 1000}}) {
        Output skipped(w, h), whole(w, h);
        UiObject over, under;
        build(over, false);
        build(under, true);
        sdlfront::Renderer(skipped.sdl, "").Draw(over, nullptr);
        sdlfront::Renderer(whole.sdl, "").Draw(under, nullptr);
        int differing = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) differing += skipped.At(x, y) != whole.At(x, y);
        EXPECT_EQ(differing, 0) << "output " << w << "x" << h;
    }
}

// The button frame has a one-pixel rim: at the window's scale, a frame pixel is three
// output pixels, and the middle keeps the button's own colour.
TEST(Renderer, AFrameIsTintedByTheFillInWholePixels) {
    Output out(540, 960);
    UiObject root;
    root.rect = {0, 0, kCanvasW, kCanvasH};
    Box(root, "Backdrop", 0, 0, kCanvasW, kCanvasH).background = {200, 0, 0, 255};
    UiObject& button = Box(root, "Button", 0, 0, 200, 100);
    button.background = {0, 0, 200, 255};
    button.frame = "frame-button";
    UiObject& missing = Box(root, "Missing", 300, 0, 100, 100);
    missing.background = {0, 200, 0, 255};
    missing.frame = "no-such-frame";
    sdlfront::Renderer renderer(out.sdl, "");
    renderer.Draw(root, nullptr);
    const int left = 270 - 50, top = 480 - 25;  // the button's box in output pixels
    const Uint32 fill = 0xFF0000C8u;
    EXPECT_EQ(out.At(270, 480), fill) << "the middle";
    const Uint32 rim = out.At(left, 480);
    EXPECT_NE(rim, fill);
    EXPECT_EQ(rim & 0xFFFF00u, 0u) << "tinted by the fill: no red or green";
    EXPECT_EQ(out.At(left + 2, 480), rim);
    EXPECT_NE(out.At(left + 3, 480), rim) << "the rim is exactly one frame pixel";
    EXPECT_EQ(out.At(270, top + 2), rim) << "the top rim, stretched along the edge";
    EXPECT_EQ(out.At(left - 1, 480), 0xFFC80000u) << "nothing outside the box";
    EXPECT_EQ(out.At(270 + 150, 480), 0xFF00C800u) << "no frame picture: the plain fill";
}

TEST(RememberedFont, KeptWhileItsFileIsThere) {
    const std::string font = (std::filesystem::temp_directory_path() / "drevan-font-test.ttf").string();
    std::ofstream(font) << "x";
    platform::Preferences prefs("", nullptr);
    prefs.SetString(sdlfront::kFontKey, font);
    EXPECT_EQ(sdlfront::RememberedFont(prefs), font) << "no lookup while the file is there";
    std::filesystem::remove(font);
    const std::string found = sdlfront::RememberedFont(prefs);
    EXPECT_NE(found, font) << "a font that went away is looked up again";
    // The distribution's own place first; fontconfig's answer where there is nothing there.
    const bool known = std::filesystem::is_regular_file(sdlfront::kKnownFontPath);
    EXPECT_EQ(found, known ? std::string(sdlfront::kKnownFontPath) : sdlfront::FindDefaultFont());
    if (!found.empty()) {
        EXPECT_EQ(prefs.GetString(sdlfront::kFontKey), found) << "and kept for the next launch";
    }
}

}  // namespace
