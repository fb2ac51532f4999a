#include "shell/Cheats.h"

#include "cardgame/GuardianRows.h"
#include "game/Codes.h"
#include "game/Game.h"
#include "game/TextIds.h"
#include "persistence/APlayer.h"
#include "persistence/SaveSerial.h"
#include "platform/NumberFormat.h"
#include "platform/UiObject.h"
#include "run/PlayerActions.h"
#include "run/PlayerPoints.h"

Cheats::Cheats(Game& game) : game_(game) {}

void Cheats::DGE() {
    // The deaths reach the file with the next save.
    game_.profile.DCount = 10;
    PP->Gens = 1000000;
    PP->Exp = 1000000;
}

void Cheats::GoTo10() { JumpTo(guardian::kFirst); }
void Cheats::GoTo20() { JumpTo(guardian::kSecond); }
void Cheats::GoTo30() { JumpTo(guardian::kThird); }
void Cheats::GoTo40() { JumpTo(guardian::kFourth); }
void Cheats::GoTo50() { JumpTo(guardian::kFifth); }

void Cheats::JumpTo(int32_t g) {
    const GuardianRow& row = guardians::Row(g);
    if (row.shortJump) ShortJump(static_cast<float>(row.floor));
    else Jump(static_cast<float>(row.floor));
}

void Cheats::Jump(float level) {
    PP->StageLevel = level;
    PA->TheWay = way::kGoDown;
    PA->TimeLeft = TLcheats;
    PA->CFloor->text = game_.texts.PAText[text::kFloorLabel] + platform::FormatWhole(level + 1);
    PP->MyLifes();
}

void Cheats::ShortJump(float level) {
    PP->StageLevel = level;
    PA->TheWay = way::kGoDown;
    PA->TimeLeft = 2;
}

void Cheats::ClearProgress() {
    game_.profile.BossDied.fill(false);
    APlayer::SaveYourData(game_);
    SS->ResetData();
    game_.engine.scenes.LoadScene("Menu");
}
