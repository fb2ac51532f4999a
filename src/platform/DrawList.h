#pragma once
// The interface tree as both front ends draw it: plain commands in drawing order, made anew
// each frame in storage kept from frame to frame. What shows, in which colour and how opaque
// is decided here once; a renderer only carries the commands out.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/NineSlice.h"
#include "platform/UiObject.h"

namespace platform {

// A box on the canvas: its top left corner and its size, in canvas units, y down.
struct DrawBox {
    float x = 0, y = 0, w = 0, h = 0;
    bool operator==(const DrawBox&) const = default;
};

struct DrawCommand {
    enum class Kind : uint8_t {
        Fill,     // `color` over `box`, or, when `split`, over the list's gaps only
        Frame,    // the frame picture `name` over `box`, its corners `inset` picture pixels, tinted by `color`
        Picture,  // the left `share` of picture `name` over as much of `box`, tinted by `color`
        Walking,  // picture `name` over `box`, moved left by `offset` of its pixels and wrapped around
        Text,     // `name` (a caret after it when `caret`) laid out in `box`, lifted against `backdrop`
    };
    Kind kind = Kind::Fill;
    DrawBox box;
    Color color;          // as the object gives it: the fill, the tint, the text's base colour
    uint8_t alpha = 255;  // how opaque it is drawn, the groups' opacity taken in
    const std::string* name = nullptr;
    float share = 1;
    int offset = 0;
    int inset = 0;
    float fontSize = 0;
    TextAlign align = TextAlign::Center;
    Color backdrop;
    float contrast = 0;
    bool caret = false;
    bool split = false;
    uint32_t firstGap = 0, gapCount = 0;  // a split fill's rectangles in gaps()
};

// What the list is made for.
struct DrawOutput {
    float scaleX = 1, scaleY = 1;  // output pixels per canvas unit
    // Leaves out of an opaque fill what opaque panels and pictures drawn over it cover, in
    // whole output pixels: for a renderer that pays for every pixel it draws twice.
    bool skipCovered = false;
};

class DrawList {
public:
    // Moves the walking pictures by `seconds` (never the game's time), drawn or not.
    void Animate(const UiObject& root, float seconds) { Animate(root, seconds, 1); }
    // `focused`: the edited field, which shows its caret while `caretOn`, or the button the
    // keys have chosen, drawn with an outline.
    void Build(const UiObject& root, const UiObject* focused, bool caretOn, const DrawOutput& output);

    const std::vector<DrawCommand>& commands() const { return commands_; }
    // The rectangles of the split fills, half an output pixel in, so that a renderer that
    // drops fractions lands on the pixels they leave.
    const std::vector<DrawBox>& gaps() const { return gaps_; }
    // The first thing drawn is an opaque fill over the whole canvas: nothing of an earlier
    // frame can show through, and the canvas need not be cleared first.
    bool CoversCanvas() const { return coversCanvas_; }
    // Whether a picture over `box` is small enough to be made once at the output's size.
    bool MadeOnce(const DrawBox& box) const;

    static constexpr float kWalkSpeed = 12;  // picture pixels per second
    static constexpr float kFieldEdge = 4;   // an input field's frame
    static constexpr float kFocusEdge = 6;   // the keys' focus, just outside the button

private:
    struct Picture {
        int w = 0, h = 0;
        bool opaque = false;  // every pixel fully opaque
        bool shown = false;   // there is a picture of that id
    };
    const Picture& Look(const std::string& id);
    void Animate(const UiObject& o, float seconds, float alpha);
    void Add(const UiObject& o, float parentX, float parentY, float alpha, const UiObject* focused);
    DrawBox Box(const UiObject& o, float cx, float cy) const;
    void Fill(const DrawBox& box, Color c, float alpha);
    void Edges(const DrawBox& box, float width, Color c);
    void Text(const UiObject& o, const DrawBox& box, const std::string& text, bool caret, float alpha);
    // The output pixels a fill (or a copy) of `box` reaches, as a renderer that scales the
    // position and the size apart and drops their fractions works them out.
    PixelRect Reach(const DrawBox& box, bool fill) const;
    // Adds what the shown descendants of `o`, centred at (cx, cy), paint opaque whatever lies
    // under them: plain opaque fills, opaque frames and opaque pictures copied whole.
    void Covers(const UiObject& o, float cx, float cy);
    // An opaque fill of `box` with `c`, split where `o`'s descendants cover it.
    void FillUncovered(const UiObject& o, float cx, float cy, const DrawBox& box, Color c);

    std::vector<DrawCommand> commands_;
    std::vector<DrawBox> gaps_;
    bool coversCanvas_ = false;
    DrawOutput output_;
    bool caretOn_ = true;
    float canvasW_ = 0, canvasH_ = 0;
    std::unordered_map<std::string, Picture> pictures_;
    // Scroll positions of walking pictures; a stale entry only shifts a picture.
    std::unordered_map<const UiObject*, float> scroll_;
    // FillUncovered's working storage, kept so that a frame allocates nothing.
    std::vector<PixelRect> covers_, band_, pixelGaps_;
    std::vector<int> edges_;
    std::vector<std::pair<int, int>> spans_;
};

}  // namespace platform
