#include "growth/PlayerSkills.h"

#include "game/Codes.h"
#include "game/Game.h"
#include "game/SceneContext.h"
#include "game/TextIds.h"
#include "growth/Techniques.h"
#include "items/Inventory.h"
#include "items/ItemRows.h"
#include "items/UIItem.h"
#include "platform/NumberFormat.h"
#include "platform/UiObject.h"
#include "run/PlayerActions.h"
#include "run/Resume.h"

namespace {

constexpr platform::Color kRed{255, 0, 0, 255};
constexpr platform::Color kWhite{255, 255, 255, 255};
// A way the hero is not obsessed with fades, unless Self control holds.
constexpr float kFaded = 0.33f;

}  // namespace

PlayerSkills::PlayerSkills(SceneContext& c) : game_(c.game) { c.PS = this; }

void PlayerSkills::Connect(const SceneContext& c) {
    ResumeS = c.ResumeS;
    PA = c.PA;
    PP = c.PP;
    Tech = c.Tech;
    Inventory = c.Inventory;
}

void PlayerSkills::Start() {
    VileFactor = 0.25f;
    MadFactor = 1;
}

int32_t& PlayerSkills::Skill(int index) {
    switch (index) {
        case skill::kAppraisal: return Appraisal;
        case skill::kIntuition: return Intuition;
        case skill::kIntelligence: return Intelligence;
        case skill::kGreed: return Greed;
        case skill::kVileness: return Vileness;
        case skill::kGrudge: return Grudge;
        case skill::kCowardice: return Cowardice;
        case skill::kInsanity: return Insanity;
        case skill::kObsession: return Obsession;
        default: return Vanity;
    }
}

void PlayerSkills::SelfControlCheck() {
    const int32_t level = Tech->Abilities[technique::kSelfControl];
    if (level >= 1 && game_.engine.random().Range(0, 5) < level) Tech->SControl = true;
}

void PlayerSkills::AGreed() {
    platform::Random& random = game_.engine.random();
    const TextTables& t = game_.texts;
    if (random.Range(0, 2) == 1) {
        RRR = items::Draw(random, pool::kEquipment);
        const bool taken = Inventory->NewItem(RRR);
        PA->UpdatePlayerLog(t.SkillsText[text::kGreedSuits]);
        const char* colour = items::kTypes[items::kRows[RRR].type].colour;
        if (taken) PA->UpdatePlayerLog(colour + Inventory->LastNewItem->ItemTypeName + t.PAText[text::kItemReceived]);
    } else {
        RRR = items::Draw(random, pool::kFoods);
        const bool taken = Inventory->NewItem(RRR);
        PA->UpdatePlayerLog(t.SkillsText[text::kGreedFound]);
        if (taken)
            PA->UpdatePlayerLog("<color=#88FF9C>" + Inventory->LastNewItem->ItemTypeName +
                                t.PAText[text::kItemReceived]);
    }
}

void PlayerSkills::AGrudge() {
    const TextTables& t = game_.texts;
    GFactor += 0.25f;
    PA->UpdatePlayerLog(t.SkillsText[text::kGrudgeRemark]);
    if (Appraisal >= 4)
        PA->UpdatePlayerLog("<color=#5D8CFF>" + t.SkillsText[text::kAppraisalHead] + ":</color> " +
                            t.SkillsText[text::kCurrentGrudge] + platform::FormatWhole(GFactor * 100) +
                            t.SkillsText[text::kGrudgePercent]);
}

void PlayerSkills::AVileness() {
    if (Vileness <= 0) return;
    // Only against an enemy the hero would likely beat anyway.
    const float c = PA->PPower * 100 / (PA->PPower + PA->MPower);
    if (c <= 50) return;
    const TextTables& t = game_.texts;
    PA->UpdatePlayerLog(t.SkillsText[text::kVilenessRemark]);
    if (Appraisal >= 4)
        PA->UpdatePlayerLog("<color=#5D8CFF>" + t.SkillsText[text::kAppraisalHead] + ":</color> " +
                            t.SkillsText[text::kVilenessGrants] + platform::FormatWhole(VileFactor * Vileness * 100) +
                            t.SkillsText[text::kPowerPercent]);
    PA->PPower += PA->PPower * VileFactor * Vileness;
}

void PlayerSkills::ACowardice() {
    RRR = game_.engine.random().Range(0, static_cast<int>(text::kCowardiceRemark.size()));
    str = game_.texts.SkillsText[text::kCowardiceRemark[RRR]];
    PA->UpdatePlayerLog(str);
}

void PlayerSkills::AIntuition() {
    platform::Random& random = game_.engine.random();
    if (random.Range(0, 100) >= Intuition * 20) return;
    RRR = random.Range(1, 4);
    const int32_t code = RRR == 1 ? ResumeS->BInt1 : RRR == 2 ? ResumeS->BInt2 : ResumeS->BInt3;
    const auto& s = game_.texts.SkillsText;
    str = code == reward::kMagnificentChest ? s[text::kIntuitionGoodChest]
          : code == reward::kOrdinaryChest  ? s[text::kIntuitionEmptyChest]
                                            : s[text::kIntuitionTrapChest];
    // The first chest's hint is punctuated after its own fashion.
    if (RRR == 1) str += code == reward::kMagnificentChest ? " № 1." : code == reward::kOrdinaryChest ? "№ 1." : " № 1";
    else str += " № " + std::to_string(RRR) + ".";
    PA->UpdatePlayerLog(str);
}

void PlayerSkills::AObsession() {
    SelfControlCheck();
    platform::Random& random = game_.engine.random();
    const bool held = Tech->SControl;
    platform::UiObject* buttons[3] = {ResumeS->Button1, ResumeS->Button2, ResumeS->Button3};
    platform::UiObject* labels[3] = {ResumeS->BText1, ResumeS->BText2, ResumeS->BText3};
    const int32_t ways = ResumeS->WCount;
    if (ways == 2 || ways == 3) {
        RRR = random.Range(0, ways);
        OWay = RRR + 1;
        for (int i = 0; i < ways; ++i) {
            if (i == RRR) {
                labels[i]->textColor = kRed;
                buttons[i]->groupAlpha = 1;
            } else if (!held) {
                buttons[i]->groupAlpha = kFaded;
            }
        }
    }
    PA->UpdatePlayerLog(game_.texts.SkillsText[text::kObsessionRemark]);
    if (held) PA->UpdatePlayerLog(game_.texts.TechniquesText[text::kObsessionResisted]);
}

void PlayerSkills::ifObsession() {
    const bool chosen = PA->Way == OWay;
    const bool held = Tech->SControl;
    if (ResumeS->WCount == 3) OFactor = chosen ? 3 : held ? 1 : 0.33f;
    else if (ResumeS->WCount == 2) OFactor = chosen ? 2 : held ? 1 : 0.5f;
    for (platform::UiObject* b : {ResumeS->Button1, ResumeS->Button2, ResumeS->Button3}) b->groupAlpha = 1;
    for (platform::UiObject* l : {ResumeS->BText1, ResumeS->BText2, ResumeS->BText3}) l->textColor = kWhite;
    OWay = 0;
    Tech->SControl = false;
}

void PlayerSkills::CheckWindows() {
    for (int i = skill::kIntuition; i < skill::kCount; ++i)
        if (Skill(i) == -1) SkillWindows[i]->activeSelf = false;
}
