#include "shell/CoverNotice.h"

#include <algorithm>

#include "game/Game.h"
#include "game/TextIds.h"
#include "platform/UiObject.h"
#include "run/Codes.h"
#include "run/PlayerActions.h"
#include "shell/LogView.h"

CoverNotice::CoverNotice(Game& game) : game_(game) {}

void CoverNotice::Start() { fighting_ = PA->FightButton->activeSelf; }

void CoverNotice::Update() {
    const bool fighting = PA->FightButton->activeSelf;
    // The log's own step runs just before this one and has looked already.
    const bool covered = Log->WasCovered();
    if (fighting && !fighting_ && covered) {
        const bool guardian = fight::IsGuardian(PA->BFight);
        Text->text = game_.texts.UiText[guardian ? text::kGuardianBehindPanel : text::kFightBehindPanel];
        left_ = kShowTime;
        game_.engine.sound->Play(platform::Effect::Hit);
    }
    fighting_ = fighting;
    if (!covered || !fighting) left_ = 0;
    Notice->activeSelf = left_ > 0;
    left_ = std::max(0.0f, left_ - game_.engine.clock.screenDeltaTime);
}
