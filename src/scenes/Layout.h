#pragma once
// A scene's layout as data: one row per interface object, built in the table's order, so
// that the order of a parent's children (drawing and hit-test order) is the rows' order.
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/UiObject.h"

namespace scenes {

// Panels, labels and pictures take the row's fields as they stand; a button's text fields
// describe its caption, and a field takes input.
enum class Kind { Panel, Label, Picture, Button, Field };

// A row's words. A literal is only pointed at, so that a table of literals is laid out by
// the compiler and costs the game nothing at start-up; a name made up at run time is kept.
class Words {
public:
    constexpr Words() = default;
    constexpr Words(const char* literal) : view_(literal) {}
    Words(std::string made) : kept_(std::make_shared<const std::string>(std::move(made))), view_(*kept_) {}

    constexpr operator std::string_view() const { return view_; }
    constexpr bool Empty() const { return view_.empty(); }

private:
    std::shared_ptr<const std::string> kept_{};
    std::string_view view_{};
};

struct Step {
    float x = 0, y = 0;
};

struct Row {
    Words name{};
    Words parent{};  // empty: the object the table is built into
    Kind kind = Kind::Panel;
    platform::Rect rect{};
    // A repeated row: `count` objects numbered from `first`, a '#' in the name, the parent
    // and the caption standing for the number, each one `step` on from the one before.
    int count = 1;
    int first = 0;
    Step step{};
    platform::Color background{0, 0, 0, 0};
    // Empty: a button's frame for a button or an object named "...Button" or "...Close", a
    // panel's for a panel named "...Panel" or "...Box".
    Words frame{};
    Words sprite{};
    platform::Color tint{255, 255, 255, 255};
    float fillAmount = 1;
    Words text{};
    float fontSize = 40;
    platform::TextAlign align = platform::TextAlign::Center;
    platform::Color textColor{255, 255, 255, 255};
    // A button's caption, its first child, fills the button but for a margin.
    Words caption{};
    int characterLimit = 0;  // of a field
    bool shown = true;
    bool raycastTarget = false;
    float groupAlpha = 1;
};

inline constexpr const char* kButtonFrame = "frame-button";
inline constexpr const char* kPanelFrame = "frame-panel";

// Builds the rows below `root`; a parent must come before its children.
void Build(platform::UiObject& root, std::span<const Row> rows);

// The object of that name below `root`; a missing one is a fault in the scene.
platform::UiObject& Object(platform::UiObject& root, const std::string& name);

}  // namespace scenes
