#include "shell/SaveNotice.h"

#include <string>

#include "game/Game.h"
#include "game/TextIds.h"
#include "platform/UiObject.h"

SaveNotice::SaveNotice(Game& game) : game_(game) {}

void SaveNotice::Update() {
    const double now = game_.engine.clock.time;
    // Told once, in whichever scene saw the file come back.
    if (game_.profile.restoredFromBackup) {
        game_.profile.restoredFromBackup = false;
        restoredUntil_ = now + kRestoredShownFor;
    }
    std::string message;
    if (now < restoredUntil_) message = game_.texts.UiText[text::kRestoredFromBackup];
    Banner->activeSelf = !message.empty();
    Text->text = message;
}
