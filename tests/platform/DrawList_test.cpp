// What the front ends are told to draw: the commands a small tree gives, in order.
#include "platform/DrawList.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using platform::DrawCommand;
using platform::UiObject;

constexpr platform::Color kRed{200, 0, 0, 255};
constexpr platform::Color kBlue{0, 0, 200, 255};

UiObject& Box(UiObject& parent, const char* name, float x, float y, float w, float h) {
    UiObject& o = parent.AddChild(name);
    o.rect = {x, y, w, h};
    return o;
}

// A backdrop over the whole 100 x 100 canvas with one 40 x 20 object at its centre (its box
// at 30,40 on the canvas), made as the case wants it.
UiObject& Centre(UiObject& root) {
    root.rect = {0, 0, 100, 100};
    Box(root, "Backdrop", 0, 0, 100, 100).background = kRed;
    return Box(*root.Find("Backdrop"), "Centre", 0, 0, 40, 20);
}

std::string Hex(platform::Color c) {
    char s[16];
    std::snprintf(s, sizeof s, "#%02x%02x%02x", c.r, c.g, c.b);
    return s;
}

std::string At(const platform::DrawBox& b) {
    char s[64];
    std::snprintf(s, sizeof s, "%g,%g %gx%g", b.x, b.y, b.w, b.h);
    return s;
}

std::vector<std::string> Describe(const platform::DrawList& list) {
    std::vector<std::string> out;
    for (const DrawCommand& c : list.commands()) {
        const std::string alpha = " " + std::to_string(c.alpha);
        switch (c.kind) {
            case DrawCommand::Kind::Fill:
                if (c.split) {
                    std::string gaps;
                    for (uint32_t i = c.firstGap; i < c.firstGap + c.gapCount; ++i)
                        gaps += (gaps.empty() ? "" : "; ") + At(list.gaps()[i]);
                    out.push_back("fill " + Hex(c.color) + " but [" + gaps + "]");
                } else {
                    out.push_back("fill " + At(c.box) + " " + Hex(c.color) + alpha);
                }
                break;
            case DrawCommand::Kind::Frame:
                out.push_back("frame " + *c.name + " " + At(c.box) + " " + Hex(c.color) + alpha + " inset " +
                              std::to_string(c.inset));
                break;
            case DrawCommand::Kind::Picture: {
                char share[16];
                std::snprintf(share, sizeof share, "%g", c.share);
                out.push_back("picture " + *c.name + " " + At(c.box) + " " + Hex(c.color) + alpha + " share " + share);
                break;
            }
            case DrawCommand::Kind::Walking:
                out.push_back("walking " + *c.name + " " + At(c.box) + alpha + " from " + std::to_string(c.offset));
                break;
            case DrawCommand::Kind::Text:
                out.push_back("text '" + *c.name + (c.caret ? "|" : "") + "' " + At(c.box) + alpha);
                break;
        }
    }
    return out;
}

struct Case {
    const char* what;
    std::function<const UiObject*(UiObject& root)> make;  // the focused object, or null
    std::vector<std::string> expected;
    bool skipCovered = true;
    bool caretOn = true;
    float animate = 0;  // seconds of walking before the frame
};

TEST(DrawList, TheTreeBecomesItsCommands) {
    // clang-format off
    const std::vector<std::string> fieldEdges = {
        "fill 30,40 40x4 #605870 255", "fill 30,56 40x4 #605870 255",
        "fill 30,40 4x20 #605870 255", "fill 66,40 4x20 #605870 255"};
    const std::vector<std::string> editedEdges = {
        "fill 30,40 40x4 #ebe1c8 255", "fill 30,56 40x4 #ebe1c8 255",
        "fill 30,40 4x20 #ebe1c8 255", "fill 66,40 4x20 #ebe1c8 255"};
    auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Case cases[] = {
        {"an opaque panel leaves its place out of the fill beneath",
         [](UiObject& root) { Centre(root).background = kBlue; return nullptr; },
         {"fill #c80000 but [0.5,0.5 100.5x40.5; 0.5,40.5 30.5x20.5; 70.5,40.5 30.5x20.5; 0.5,60.5 100.5x40.5]",
          "fill 30,40 40x20 #0000c8 255"}},
        {"a renderer that draws every pixel alike gets the whole fill",
         [](UiObject& root) { Centre(root).background = kBlue; return nullptr; },
         {"fill 0,0 100x100 #c80000 255", "fill 30,40 40x20 #0000c8 255"}, false},
        {"a panel beneath the opaque one is left out with it",
         [](UiObject& root) {
             UiObject& under = Centre(root);
             under.background = {0, 200, 0, 255};
             Box(under, "Over", 0, 0, 40, 20).background = kBlue;
             return nullptr;
         },
         {"fill #c80000 but [0.5,0.5 100.5x40.5; 0.5,40.5 30.5x20.5; 70.5,40.5 30.5x20.5; 0.5,60.5 100.5x40.5]",
          "fill #00c800 but []", "fill 30,40 40x20 #0000c8 255"}},
        {"a veil hides nothing",
         [](UiObject& root) { Centre(root).background = {0, 0, 200, 128}; return nullptr; },
         {"fill 0,0 100x100 #c80000 255", "fill 30,40 40x20 #0000c8 128"}},
        {"a group faded out hides nothing and draws at its opacity",
         [](UiObject& root) {
             UiObject& o = Centre(root);
             o.background = kBlue;
             o.groupAlpha = 0.5f;
             return nullptr;
         },
         {"fill 0,0 100x100 #c80000 255", "fill 30,40 40x20 #0000c8 127"}},
        {"a hidden panel and its children draw nothing",
         [](UiObject& root) {
             UiObject& o = Centre(root);
             o.background = kBlue;
             o.activeSelf = false;
             Box(o, "Caption", 0, 0, 40, 20).text = "Go";
             return nullptr;
         },
         {"fill 0,0 100x100 #c80000 255"}},
        {"an opaque picture hides what is beneath, tinted or not",
         [](UiObject& root) {
             UiObject& o = Centre(root);
             o.sprite = "dungeon-bg-0";
             o.spriteColor = {120, 200, 255, 255};
             return nullptr;
         },
         {"fill #c80000 but [0.5,0.5 100.5x40.5; 0.5,40.5 30.5x20.5; 70.5,40.5 30.5x20.5; 0.5,60.5 100.5x40.5]",
          "picture dungeon-bg-0 30,40 40x20 #78c8ff 255 share 1"}},
        {"a picture with clear pixels hides nothing",
         [](UiObject& root) { Centre(root).sprite = "hero"; return nullptr; },
         {"fill 0,0 100x100 #c80000 255", "picture hero 30,40 40x20 #ffffff 255 share 1"}},
        {"a walking picture hides nothing and moves left, wrapping around its width",
         [](UiObject& root) {
             UiObject& o = Centre(root);
             o.sprite = "dungeon-bg-0";
             o.animFlags["isWalking"] = true;
             return nullptr;
         },
         {"fill 0,0 100x100 #c80000 255", "walking dungeon-bg-0 30,40 40x20 255 from 6"}, true, true, 4.5f},
        {"a bar shows its share of the picture, never more than all of it",
         [](UiObject& root) {
             UiObject& o = Centre(root);
             o.sprite = "hero";
             o.fillAmount = 0.25f;
             UiObject& full = Box(o, "Full", 0, 0, 40, 20);
             full.sprite = "hero";
             full.fillAmount = 1.5f;
             return nullptr;
         },
         {"fill 0,0 100x100 #c80000 255", "picture hero 30,40 40x20 #ffffff 255 share 0.25",
          "picture hero 30,40 40x20 #ffffff 255 share 1"}},
        {"a bar whose picture is missing is a fill of its share",
         [](UiObject& root) {
             UiObject& o = Centre(root);
             o.sprite = "no-such-picture";
             o.spriteColor = kBlue;
             o.fillAmount = 0.5f;
             return nullptr;
         },
         {"fill 0,0 100x100 #c80000 255", "fill 30,40 20x20 #0000c8 255"}},
        {"a framed panel draws its frame, tinted by its fill; a missing frame is a plain fill",
         [](UiObject& root) {
             UiObject& o = Centre(root);
             o.background = {50, 60, 70, 255};
             o.frame = "frame-panel";
             o.frameInset = 3;
             UiObject& plain = Box(o, "Plain", 0, 0, 40, 20);
             plain.background = {50, 60, 70, 128};
             plain.frame = "no-such-frame";
             return nullptr;
         },
         {"fill #c80000 but [0.5,0.5 100.5x40.5; 0.5,40.5 30.5x20.5; 70.5,40.5 30.5x20.5; 0.5,60.5 100.5x40.5]",
          "frame frame-panel 30,40 40x20 #323c46 255 inset 3", "fill 30,40 40x20 #323c46 128"}},
        {"an input field shows its placeholder while nobody types",
         [](UiObject& root) {
             UiObject& o = Centre(root);
             o.isInputField = true;
             o.placeholder = "Hero";
             return nullptr;
         },
         with(with({"fill 0,0 100x100 #c80000 255"}, fieldEdges), {"text 'Hero' 30,40 40x20 255"})},
        {"the field being typed in shows its text and the caret, never the placeholder",
         [](UiObject& root) -> const UiObject* {
             UiObject& o = Centre(root);
             o.isInputField = true;
             o.placeholder = "Hero";
             o.text = "Ann";
             return &o;
         },
         with(with({"fill 0,0 100x100 #c80000 255"}, editedEdges), {"text 'Ann|' 30,40 40x20 255"})},
        {"an empty field being typed in shows the caret alone",
         [](UiObject& root) -> const UiObject* {
             UiObject& o = Centre(root);
             o.isInputField = true;
             o.placeholder = "Hero";
             return &o;
         },
         with(with({"fill 0,0 100x100 #c80000 255"}, editedEdges), {"text '|' 30,40 40x20 255"})},
        {"while the caret blinks off an empty field being typed in shows no text",
         [](UiObject& root) -> const UiObject* {
             UiObject& o = Centre(root);
             o.isInputField = true;
             o.placeholder = "Hero";
             return &o;
         },
         with({"fill 0,0 100x100 #c80000 255"}, editedEdges), true, false},
        {"the keys' focus is framed just outside the button, over its caption",
         [](UiObject& root) -> const UiObject* {
             UiObject& o = Centre(root);
             o.background = {0, 0, 200, 128};
             Box(o, "Caption", 0, 0, 40, 20).text = "Go";
             return &o;
         },
         {"fill 0,0 100x100 #c80000 255", "fill 30,40 40x20 #0000c8 128", "text 'Go' 30,40 40x20 255",
          "fill 24,34 52x6 #ffd65a 255", "fill 24,60 52x6 #ffd65a 255",
          "fill 24,34 6x32 #ffd65a 255", "fill 70,34 6x32 #ffd65a 255"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        UiObject root;
        const UiObject* focused = c.make(root);
        platform::DrawList list;
        if (c.animate > 0) list.Animate(root, c.animate);
        list.Build(root, focused, c.caretOn, {1, 1, c.skipCovered});
        EXPECT_EQ(Describe(list), c.expected) << c.what;
    }
}

TEST(DrawList, GapsAreWholeOutputPixels) {
    // At half size the panel's 30,40 40x20 reaches pixels 15,20 20x10; the gaps lie half a
    // pixel inside them, back in canvas units.
    UiObject root;
    Centre(root).background = kBlue;
    platform::DrawList list;
    list.Build(root, nullptr, true, {0.5f, 0.5f, true});
    ASSERT_TRUE(list.commands().front().split);
    const std::vector<platform::DrawBox> expected = {
        {1, 1, 101, 41}, {1, 41, 31, 21}, {71, 41, 31, 21}, {1, 61, 101, 41}};
    EXPECT_EQ(list.gaps(), expected);
}

TEST(DrawList, AFrameReusesTheStorageOfTheLast) {
    UiObject root;
    Centre(root).background = kBlue;
    platform::DrawList list;
    list.Build(root, nullptr, true, {1, 1, true});
    const DrawCommand* commands = list.commands().data();
    const platform::DrawBox* gaps = list.gaps().data();
    list.Build(root, nullptr, true, {1, 1, true});
    EXPECT_EQ(list.commands().data(), commands);
    EXPECT_EQ(list.gaps().data(), gaps);
    EXPECT_EQ(list.commands().size(), 2u) << "the last frame's commands are gone";
}

}  // namespace
