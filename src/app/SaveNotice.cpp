#include "app/SaveNotice.h"

#include <string>

#include "game/Game.h"
#include "game/TextIds.h"
#include "platform/UiObject.h"

namespace {

int ReasonText(platform::WriteProblem::Kind kind) {
    using Kind = platform::WriteProblem::Kind;
    switch (kind) {
        case Kind::kDiskFull: return text::kDiskFull;
        case Kind::kNotWritable: return text::kFolderNotWritable;
        case Kind::kDanglingLink: return text::kDanglingLink;
        case Kind::kFolderTaken: return text::kFolderTaken;
        case Kind::kOther: break;
    }
    return text::kWriteFailed;
}

}  // namespace

SaveNotice::SaveNotice(Game& game) : game_(game) {}

void SaveNotice::Update() {
    // Told once, in whichever scene saw the file come back; a delayed call, so that an
    // idle window still wakes to take it down.
    if (game_.profile.restoredFromBackup) {
        game_.profile.restoredFromBackup = false;
        showRestored_ = true;
        game_.engine.Invoke(kRestoredShownFor, [this] { showRestored_ = false; });
    }
    const auto& t = game_.texts.UiText;
    std::string message;
    // A save that fails outweighs the older news; every save moment tries again.
    if (auto problem = game_.engine.files.Problem()) message = t[text::kCannotSave] + t[ReasonText(problem->kind)];
    else if (showRestored_) message = t[text::kRestoredFromBackup];
    Banner->activeSelf = !message.empty();
    Text->text = message;
}
