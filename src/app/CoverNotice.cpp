#include "app/CoverNotice.h"

#include <algorithm>

#include "app/LogView.h"
#include "game/Codes.h"
#include "game/Game.h"
#include "game/Sounds.h"
#include "game/TextIds.h"
#include "platform/UiObject.h"
#include "run/PlayerActions.h"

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
        game_.engine.sound->Play(sfx::kHit);
    }
    fighting_ = fighting;
    if (!covered || !fighting) left_ = 0;
    Notice->activeSelf = left_ > 0;
    left_ = std::max(0.0f, left_ - game_.engine.clock.screenDeltaTime);
}
