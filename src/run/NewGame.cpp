#include "run/NewGame.h"

#include "growth/PlayerSkills.h"
#include "growth/Techniques.h"
#include "persistence/SaveSerial.h"
#include "platform/UiObject.h"
#include "run/Codes.h"
#include "run/PlayerActions.h"
#include "run/PlayerPoints.h"
#include "shell/Game.h"

namespace {

// The label of a label object, or of a button's or window's first child.
void Label(platform::UiObject* target, const std::string& text) {
    if (!target) return;
    if (!target->children().empty()) target = target->children()[0].get();
    target->text = text;
}

}  // namespace

NewGame::NewGame(Game& game) : game(game) {}

void NewGame::Awake() { StartNew(); }

void NewGame::StartNew() {
    const TextTables& t = game.texts;
    for (int i = 0; i < 8; ++i) Label(DText[i], t.DText[2 + i]);
    Label(DText[8], t.DText[37]);
    Label(DText[9], t.DText[10]);
    Label(DText[10], t.OtherText[12]);
    Label(DText[11], t.DText[43]);
    Label(DText[12], t.DText[9]);
    Label(ReadButtonText, t.DText[42]);
    for (int i = 0; i < skill::kCount; ++i) Label(PS->SkillWindows[i], t.DText[10 + i]);
    for (int i = 0; i < technique::kCount; ++i) Label(Tech->AbilityWindows[i], t.TechniquesText[4 * i]);
    Label(PA->FightButton, t.DText[35]);
    Label(PA->Resume, t.DText[36]);
    PP->PlayerEvo = t.DText[20];

    SS->LoadGame();
    PA->SetStageType();
}
