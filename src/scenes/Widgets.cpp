#include "scenes/Widgets.h"

namespace scenes {

using platform::UiObject;

UiObject& Label(UiObject& parent, const std::string& name, platform::Rect rect, float fontSize,
                platform::TextAlign align) {
    UiObject& o = parent.AddChild(name);
    o.rect = rect;
    o.fontSize = fontSize;
    o.align = align;
    return o;
}

UiObject& Picture(UiObject& parent, const std::string& name, platform::Rect rect, const std::string& sprite,
                  platform::Color color) {
    UiObject& o = parent.AddChild(name);
    o.rect = rect;
    o.sprite = sprite;
    o.spriteColor = color;
    return o;
}

UiObject& Button(UiObject& parent, const std::string& name, platform::Rect rect, platform::Color color,
                 const std::string& labelName, float fontSize) {
    UiObject& o = parent.AddChild(name);
    o.rect = rect;
    o.background = color;
    Label(o, labelName, {0, 0, rect.w - 20, rect.h - 10}, fontSize);
    return o;
}

}  // namespace scenes
