#pragma once
// One node of the interface tree. The logic sets these fields; the front end draws the
// tree as it finds it each frame, and tests read the same tree.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Color&) const = default;
};

// Position of the centre relative to the parent's centre, y up; size in canvas units.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
};

enum class TextAlign { Center, Left, Right };

class UiObject {
public:
    explicit UiObject(std::string name = {});
    UiObject(const UiObject&) = delete;
    UiObject& operator=(const UiObject&) = delete;

    std::string name;
    bool activeSelf = true;
    Rect rect;

    // Panel fill; alpha 0 draws nothing.
    Color background{0, 0, 0, 0};
    // A frame picture drawn in place of the plain fill, tinted by it: its corners of
    // `frameInset` picture pixels keep their size, the rest stretches over the box.
    std::string frame;
    int frameInset = 4;

    // Label.
    std::string text;
    Color textColor{255, 255, 255, 255};
    float fontSize = 40;
    TextAlign align = TextAlign::Center;
    // The least contrast its colours are lifted to against their backdrop; below the
    // front end's own floor (kTextContrast) that floor holds. Warnings ask for more.
    float textContrast = 0;

    // Picture: a sprite id, tinted by its colour; empty draws no picture.
    std::string sprite;
    Color spriteColor{255, 255, 255, 255};
    // Horizontal fill from the left, 0..1, for bars.
    float fillAmount = 1;

    // Opacity of this object and everything below it.
    float groupAlpha = 1;

    // Accepts presses (a button that is not interactable ignores them).
    bool interactable = true;
    // Takes pointer hits, so nothing beneath it receives them.
    bool raycastTarget = false;

    // Boolean animation flags, such as "isWalking".
    std::map<std::string, bool> animFlags;

    // Button: bound actions, run in order on a press.
    std::vector<std::function<void()>> onClick;
    bool IsButton() const { return !onClick.empty(); }
    // Runs the bound actions when the button is shown in the hierarchy and accepts
    // presses; false when nothing ran.
    bool Press();
    // On a root: runs after any button below it has carried out a press.
    std::function<void()> onButtonPressed;

    // Drag and drop. Handlers receive the pointer's movement in canvas units.
    std::function<void()> onBeginDrag;
    std::function<void(float dx, float dy)> onDrag;
    std::function<void()> onEndDrag;
    // Drop target: receives the object being dragged.
    std::function<void(UiObject& dragged)> onDrop;
    // On the dragged object, after each movement: the drop target under the pointer, null
    // when there is none.
    std::function<void(UiObject* target)> onDragOver;
    // A press held still on the object for PointerInput::kHoldSeconds, and its end (release
    // or the press turning into a drag).
    std::function<void()> onHold;
    std::function<void()> onHoldEnd;
    bool IsDraggable() const { return static_cast<bool>(onBeginDrag); }
    // A list that scrolls: the wheel, a drag on it and its keys move it by `dy` canvas
    // units, positive upwards (the pointer's own direction: dragging up shows what is below).
    std::function<void(float dy)> onScroll;

    // Text input field.
    bool isInputField = false;
    std::string placeholder;
    int characterLimit = 0;  // in characters (code points); 0 means no limit
    std::function<void(const std::string&)> onEndEdit;

    // Tree.
    UiObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<UiObject>>& children() const { return children_; }
    UiObject& AddChild(std::string childName);
    // Moves this object to the end of its parent's children: drawn last, on top.
    void SetAsLastSibling();
    void SetParent(UiObject& newParent);
    int SiblingIndex() const;

    // Shown in the hierarchy: this and every ancestor are shown.
    bool ActiveInHierarchy() const;
    // Alpha after the ancestors' group opacity.
    float EffectiveAlpha() const;
    // The first object of that name in depth-first order, below (and including) this one.
    // Names are looked up in the tree's index, made at its root's first look and kept as
    // objects are added to the tree; a name used twice is searched for.
    UiObject* Find(const std::string& childName);
    // The whole tree holds exactly one object of that name: what Find gives for it stays
    // the same however the tree is reordered.
    bool Unique(const std::string& objectName);
    // Position of the centre in canvas coordinates (origin at the canvas centre).
    void WorldCenter(float& x, float& y) const;

    // Inserts text into an input field, keeping the character limit.
    void AppendInput(const std::string& utf8);
    void BackspaceInput();

private:
    UiObject* Search(const std::string& childName);
    std::unordered_map<std::string, UiObject*>& Names();
    UiObject& Root();

    UiObject* parent_ = nullptr;
    std::vector<std::unique_ptr<UiObject>> children_;
    // A root's names: each to its object, or to null when used twice. Reordering keeps it.
    std::unique_ptr<std::unordered_map<std::string, UiObject*>> index_;
};

// Number of UTF-8 code points in a string. A byte that starts no code point, or a code point
// cut short, counts as one by itself: no run of bytes passes for a single letter.
int Utf8Length(const std::string& s);
// The first `count` code points of s, with "..." after them when s has more.
std::string Utf8Clipped(const std::string& s, int count);

}  // namespace platform
