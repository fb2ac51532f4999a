#include "growth/EvoScript.h"

#include "game/Game.h"
#include "game/SceneContext.h"
#include "game/Sounds.h"
#include "growth/PlayerSkills.h"
#include "platform/NumberFormat.h"
#include "platform/Saturating.h"
#include "platform/Sound.h"
#include "platform/UiObject.h"
#include "run/PlayerActions.h"
#include "run/PlayerPoints.h"

namespace {

constexpr platform::Color kWhite{255, 255, 255, 255};
constexpr platform::Color kBoughtLabel{255, 0, 0, 255};
constexpr platform::Color kPassedPicture{79, 79, 79, 255};
constexpr platform::Color kPassedLabel{77, 51, 51, 255};
constexpr float kAvailable = 0.33f;

}  // namespace

// clang-format off
const std::array<EvoScript::Node, evo::kNodes> EvoScript::kTree = {{
    //  cost   parent  sibling children
    {0,      0,  0,  1,  2},
    {100,    0,  2,  3,  4},
    {100,    0,  1,  5,  6},
    {1000,   1,  4,  7,  8},
    {1000,   1,  3,  9, 10},
    {1000,   2,  6, 11, 12},
    {1000,   2,  5, 13, 14},
    {10000,  3,  8, 15, 15},
    {10000,  3,  7, 16, 16},
    {10000,  4, 10, 20, 20},
    {10000,  4,  9, 19, 19},
    {10000,  5, 12, 17, 17},
    {10000,  5, 11, 18, 18},
    {10000,  6, 14, 21, 21},
    {10000,  6, 13, 22, 22},
    {100000, 7, 16,  0,  0},
    {100000, 8, 15,  0,  0},
    {100000, 11, 18, 0,  0},
    {100000, 12, 17, 0,  0},
    {100000, 10, 20, 0,  0},
    {100000, 9, 19,  0,  0},
    {100000, 13, 22, 0,  0},
    {100000, 14, 21, 0,  0},
}};
// clang-format on

EvoScript::EvoScript(SceneContext& c) : game_(c.game) { c.ES = this; }

// The starting body is never bought.
void EvoScript::Evo0() {}
void EvoScript::Evo1() { BuyEvo(evo::kFragile); }
void EvoScript::Evo2() { BuyEvo(evo::kWeak); }
void EvoScript::Evo3() { BuyEvo(evo::kMighty); }
void EvoScript::Evo4() { BuyEvo(evo::kTough); }
void EvoScript::Evo5() { BuyEvo(evo::kSturdy); }
void EvoScript::Evo6() { BuyEvo(evo::kObservant); }
void EvoScript::Evo7() { BuyEvo(evo::kDominant); }
void EvoScript::Evo8() { BuyEvo(evo::kCursed); }
void EvoScript::Evo9() { BuyEvo(evo::kSurvivalist); }
void EvoScript::Evo10() { BuyEvo(evo::kTerrifying); }
void EvoScript::Evo11() { BuyEvo(evo::kMajestic); }
void EvoScript::Evo12() { BuyEvo(evo::kWandering); }
void EvoScript::Evo13() { BuyEvo(evo::kGourmet); }
void EvoScript::Evo14() { BuyEvo(evo::kEquipped); }
void EvoScript::Evo15() { BuyEvo(evo::kTyrant); }
void EvoScript::Evo16() { BuyEvo(evo::kFallen); }
void EvoScript::Evo17() { BuyEvo(evo::kTitan); }
void EvoScript::Evo18() { BuyEvo(evo::kSlacker); }
void EvoScript::Evo19() { BuyEvo(evo::kOfDeath); }
void EvoScript::Evo20() { BuyEvo(evo::kUndying); }
void EvoScript::Evo21() { BuyEvo(evo::kOmnivorous); }
void EvoScript::Evo22() { BuyEvo(evo::kIngenious); }

void EvoScript::BuyEvo(int32_t n, bool testGens) {
    if (n < evo::kFragile || n >= evo::kNodes) return;
    const Node& node = kTree[n];
    if (testGens && !(PP->Gens > static_cast<float>(node.cost))) return;
    NewEvoChanges(node.cost, game_.texts.EvoText[text::kEvoName[n - 1]], n, node.parent, node.sibling, node.child1,
                  node.child2);
    game_.engine.sound->Play(sfx::kEvolution);

    auto moreLives = [this](int32_t max) {
        platform::AddSaturating(PP->LPoints, 1);
        PP->LMax = max;
        PP->MyLifes();
    };
    switch (n) {
        case evo::kFragile: PP->EPower = 1; break;
        case evo::kWeak: moreLives(4); break;
        case evo::kMighty: PP->EPower = 2; break;
        case evo::kSturdy: moreLives(5); break;
        case evo::kObservant: PA->RLoot = 2; break;
        case evo::kDominant: PP->EPower = 4; break;
        case evo::kMajestic: moreLives(6); break;
        case evo::kTyrant: PP->EPower = 8; break;
        case evo::kTitan: moreLives(7); break;
        default: break;
    }
}

void EvoScript::NewEvoChanges(int Cost, const std::string& NewEvoName, int NewEvo, int OldEvo, int AEvo, int FEvo1,
                              int FEvo2) {
    PP->Gens -= static_cast<float>(Cost);
    PP->GenText->text = platform::FormatWhole(PP->Gens);
    PP->PlayerEvo = NewEvoName;
    PP->CEvo = NewEvo;
    PP->TreeEvo[NewEvo] = 1;

    platform::UiObject& bought = *EvoButtons[NewEvo];
    bought.activeSelf = true;
    bought.groupAlpha = 1;
    bought.interactable = false;
    EBText[NewEvo]->textColor = kBoughtLabel;

    EvoButtons[OldEvo]->spriteColor = kPassedPicture;
    EBText[OldEvo]->textColor = kPassedLabel;

    // The choice is exclusive: the sibling can no longer be clicked and loses its caption until
    // ResetTree writes it again.
    EvoButtons[AEvo]->interactable = false;
    EBText[AEvo]->text.clear();

    // The last nodes have 0 for children in kTree; without this test, buying one would fade the
    // starting node. Where both children are the same, the second pass just repeats the first.
    if (NewEvo <= evo::kEquipped) {
        for (int child : {FEvo1, FEvo2}) {
            EvoButtons[child]->activeSelf = true;
            EvoButtons[child]->groupAlpha = kAvailable;
        }
    }

    // Reads PP->CEvo, so it must come after CEvo is set above.
    PlaceGenToEvo();
    // Each tier costs ten times the one before: after a node of 1000 the label ends in "/10000".
    GenToEvo->text = platform::FormatWhole(PP->Gens) + "/" + std::to_string(Cost * 10);
    // The path is complete: nothing more to save gens for.
    if (NewEvo >= evo::kTyrant) GenToEvo->activeSelf = false;
}

void EvoScript::ResetTree() {
    const TextTables& t = game_.texts;
    for (int n = 0; n < evo::kNodes; ++n) {
        platform::UiObject& button = *EvoButtons[n];
        button.activeSelf = false;
        button.groupAlpha = 1;
        button.interactable = true;
        // A passed node's grey goes too, or it would come back grey when offered again.
        button.spriteColor = kWhite;
        EBText[n]->activeSelf = true;
        EBText[n]->textColor = kWhite;
        EBText[n]->text = n <= evo::kEquipped ? t.DText[text::kFormName[n]] : t.EvoText[text::kEvoName[n - 1]];
    }
    EvoButtons[0]->activeSelf = true;
    EBText[0]->textColor = kBoughtLabel;
    for (int child : {kTree[0].child1, kTree[0].child2}) {
        EvoButtons[child]->activeSelf = true;
        EvoButtons[child]->groupAlpha = kAvailable;
    }
    // A finished path had hidden the gens label.
    GenToEvo->activeSelf = true;
}

void EvoScript::OpenEvo() {
    PlaceGenToEvo();
    const int32_t c = PP->CEvo;
    if (c >= evo::kTyrant) return;
    // The price of the next tier, which must agree with the costs in kTree: at node 2 it is 1000,
    // at node 5 it is 10000.
    const char* next = c <= 0 ? "/100" : c <= evo::kWeak ? "/1000" : c <= evo::kObservant ? "/10000" : "/100000";
    GenToEvo->text = platform::FormatWhole(PP->Gens) + next;
}

void EvoScript::infoButt() {
    EvoDescription->activeSelf = !EvoDescription->activeSelf;
    const auto& t = game_.texts.EvoText;
    const int32_t c = PP->CEvo;
    // Too little appraisal: the heading, in the player's language, over question marks.
    if (PS->Appraisal <= 2) {
        EDText->text = t[text::kEvoAppraisal] + "???";
        return;
    }
    EDText->text = t[text::kEvoAppraisal] + "\n" + Description(c) + "\n\n";
    if (PS->Appraisal >= 4 && c <= evo::kEquipped) {
        const Node& node = kTree[c];
        EDText->text += t[text::kNextEvolutions] + "\n" + Description(node.child1);
        if (node.child2 != node.child1) EDText->text += "\n" + Description(node.child2);
    }
}

const std::string& EvoScript::Description(int32_t n) const {
    const auto& t = game_.texts.EvoText;
    return t[text::kFormAbout[n]];
}

// The label rides the hero's form, where the layout stands it above the node in every window.
void EvoScript::PlaceGenToEvo() { GenToEvo->SetParent(*EvoButtons[PP->CEvo]); }
