#include "scenes/Layout.h"

#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace scenes {

namespace {

std::string Numbered(std::string_view name, int number) {
    std::string s(name);
    const std::size_t at = s.find('#');
    if (at != std::string::npos) s.replace(at, 1, std::to_string(number));
    return s;
}

bool EndsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

std::string Frame(const Row& row) {
    if (!row.frame.Empty()) return std::string(row.frame);
    // Some buttons are built as panels and wired up later: their names still say what they are.
    if (row.kind == Kind::Button || EndsWith(row.name, "Button") || EndsWith(row.name, "Close")) return kButtonFrame;
    if (row.kind == Kind::Panel && (EndsWith(row.name, "Panel") || EndsWith(row.name, "Box"))) return kPanelFrame;
    return {};
}

void SetText(platform::UiObject& o, const Row& row) {
    o.text = std::string_view(row.text);
    o.fontSize = row.fontSize;
    o.align = row.align;
    o.textColor = row.textColor;
}

}  // namespace

void Build(platform::UiObject& root, std::span<const Row> rows) {
    // Keyed by the built objects' own names, which stay where they are while the objects live.
    std::unordered_map<std::string_view, platform::UiObject*> built;
    std::size_t objects = 0;
    for (const Row& row : rows) objects += static_cast<std::size_t>(row.count);
    built.reserve(objects);
    for (const Row& row : rows) {
        const bool numbered = std::string_view(row.parent).find('#') != std::string_view::npos;
        for (int i = 0; i < row.count; ++i) {
            const int number = row.first + i;
            platform::UiObject* parent = &root;
            if (!row.parent.Empty()) {
                const std::string name = numbered ? Numbered(row.parent, number) : std::string();
                auto found = built.find(numbered ? std::string_view(name) : std::string_view(row.parent));
                if (found == built.end())
                    throw std::logic_error("layout: " + std::string(row.name) + " before its parent");
                parent = found->second;
            }
            platform::UiObject& o = parent->AddChild(Numbered(row.name, number));
            built[o.name] = &o;
            o.rect = row.rect;
            o.rect.x += row.step.x * static_cast<float>(i);
            o.rect.y += row.step.y * static_cast<float>(i);
            o.background = row.background;
            o.frame = Frame(row);
            o.sprite = std::string_view(row.sprite);
            o.spriteColor = row.tint;
            o.fillAmount = row.fillAmount;
            o.activeSelf = row.shown;
            o.raycastTarget = row.raycastTarget;
            o.groupAlpha = row.groupAlpha;
            if (row.kind == Kind::Button) {
                platform::UiObject& caption = o.AddChild(Numbered(row.caption, number));
                caption.rect = {0, 0, row.rect.w - 20, row.rect.h - 10};
                SetText(caption, row);
            } else {
                SetText(o, row);
            }
            if (row.kind == Kind::Field) {
                o.isInputField = true;
                o.characterLimit = row.characterLimit;
            }
        }
    }
}

platform::UiObject& Object(platform::UiObject& root, const std::string& name) {
    platform::UiObject* o = root.Find(name);
    if (!o) throw std::logic_error("no object " + name + " in the scene");
    return *o;
}

}  // namespace scenes
