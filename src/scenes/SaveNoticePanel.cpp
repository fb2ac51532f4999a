#include "scenes/SaveNoticePanel.h"

#include "app/SaveNotice.h"
#include "platform/Scene.h"
#include "platform/UiObject.h"

namespace {

using enum scenes::Kind;

// clang-format off
// Not a raycast target: the game under it goes on taking presses.
const scenes::Row kLayout[] = {
    {.name = "SaveNotice", .rect = {0, 900, 1080, 120}, .background = {120, 28, 28, 255}, .shown = false},
    {.name = "SaveNoticeText", .parent = "SaveNotice", .kind = Label, .rect = {0, 0, 1020, 110}, .fontSize = 36},
};
// clang-format on

}  // namespace

std::span<const scenes::Row> SaveNoticeLayout() { return kLayout; }

void WireSaveNotice(platform::Scene& scene, Game& game, platform::UiObject& root) {
    auto& notice = scene.Add<SaveNotice>(game);
    notice.Banner = &scenes::Object(root, "SaveNotice");
    notice.Text = &scenes::Object(root, "SaveNoticeText");
}
