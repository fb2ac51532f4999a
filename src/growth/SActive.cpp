#include "growth/SActive.h"

#include "game/Game.h"
#include "platform/NumberFormat.h"
#include "platform/UiObject.h"
#include "run/PlayerPoints.h"

SActive::SActive(Game& game) : game_(game) {}

void SActive::OnButt() {
    Butt->activeSelf = !Butt->activeSelf;
    for (platform::UiObject* other : {Butt2, Butt3, Butt4})
        if (other && other->activeSelf) other->activeSelf = false;
}

void SActive::ChangeAtoS() {
    if (AtoS) {
        Butt = SkillsPanel;
        AbilityPanel->activeSelf = false;
        SkillsPanel->activeSelf = true;
        Switch->sprite = SkillBook[0];
        AtoS = false;
    } else {
        Butt = AbilityPanel;
        SkillsPanel->activeSelf = false;
        AbilityPanel->activeSelf = true;
        Switch->sprite = SkillBook[1];
        AtoS = true;
    }
}

void SActive::UpdSkillP() {
    SkillPText->text = game_.texts.OtherText[text::kKnowledgeLabel] + platform::FormatWhole(PP->Exp);
}
