#pragma once
// The few kinds of interface object both scenes are built from.
#include <string>

#include "platform/UiObject.h"

namespace scenes {

platform::UiObject& Label(platform::UiObject& parent, const std::string& name, platform::Rect rect, float fontSize,
                          platform::TextAlign align = platform::TextAlign::Center);

platform::UiObject& Picture(platform::UiObject& parent, const std::string& name, platform::Rect rect,
                            const std::string& sprite, platform::Color color = {255, 255, 255, 255});

// A button whose caption is its first child, as the components expect.
platform::UiObject& Button(platform::UiObject& parent, const std::string& name, platform::Rect rect,
                           platform::Color color, const std::string& labelName, float fontSize);

}  // namespace scenes
