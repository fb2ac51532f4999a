#include "scenes/EvolutionPanel.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/Game.h"
#include "growth/EvoScript.h"
#include "platform/Scene.h"
#include "platform/UiObject.h"
#include "run/Codes.h"
#include "shell/EvoHints.h"

namespace {

using platform::Color;
using platform::UiObject;
using enum scenes::Kind;

constexpr Color kPanelColor{24, 20, 30, 255};
constexpr Color kLineColor{120, 112, 130, 255};
constexpr Color kGensColor{43, 255, 0, 255};
constexpr Color kRed{255, 0, 0, 255};
constexpr float kLine = 4;
constexpr float kNodeFont = 20;

// Columns by tier, root first: centre and width of a node button there. The third tier
// is widest: its names are the longest words.
constexpr std::array<float, 5> kColumnX{-415, -240, -60, 165, 405};
constexpr std::array<float, 5> kColumnW{170, 160, 180, 250, 190};
constexpr float kRootH = 100, kNodeH = 64;
// The eight rows of the third tier, top down; a fourth-tier node sits in its parent's row
// and every other node halfway between its children. Rows lie far enough apart for the gens
// label, 120 above a node, to clear the node above.
constexpr float kTopRow = 560, kRowStep = 170;

int Tier(int n) {
    return n == evo::kStartingBody ? 0 : n <= evo::kWeak ? 1 : n <= evo::kObservant ? 2 : n <= evo::kEquipped ? 3 : 4;
}

platform::Rect NodeRect(int n) {
    const int tier = Tier(n);
    float y;
    if (tier == 3) {
        y = kTopRow - kRowStep * static_cast<float>(n - evo::kDominant);
    } else if (tier == 4) {
        y = NodeRect(EvoScript::kTree[n].parent).y;
    } else {
        y = (NodeRect(EvoScript::kTree[n].child1).y + NodeRect(EvoScript::kTree[n].child2).y) / 2;
    }
    return {kColumnX[tier], y, kColumnW[tier], tier == 0 ? kRootH : kNodeH};
}

// A line from a parent's right edge to its child's left edge: across, down or up, across.
void AddLine(std::vector<scenes::Row>& rows, int parent, int child) {
    const platform::Rect p = NodeRect(parent), c = NodeRect(child);
    const float from = p.x + p.w / 2, to = c.x - c.w / 2, mid = (from + to) / 2;
    const std::string name = "EvoLine" + std::to_string(parent) + "_" + std::to_string(child);
    auto segment = [&](const char* part, platform::Rect r) {
        rows.push_back({.name = name + part, .parent = "EvoTree", .rect = r, .background = kLineColor});
    };
    segment("a", {(from + mid) / 2, p.y, mid - from, kLine});
    if (p.y != c.y) {
        const float top = std::max(p.y, c.y), bottom = std::min(p.y, c.y);
        segment("b", {mid, (top + bottom) / 2, kLine, top - bottom + kLine});
    }
    segment("c", {(mid + to) / 2, c.y, to - mid, kLine});
}

std::vector<scenes::Row> MakeLayout() {
    std::vector<scenes::Row> rows = {
        {.name = "EvolutionPanel",
         .rect = {0, 60, 1040, 1500},
         .background = kPanelColor,
         .shown = false,
         .raycastTarget = true},
        {.name = "EvolutionTitle",
         .parent = "EvolutionPanel",
         .kind = Label,
         .rect = {-280, 680, 440, 90},
         .fontSize = 56},
        {.name = "EvolutionClose",
         .parent = "EvolutionPanel",
         .rect = {450, 680, 110, 110},
         .background = {90, 30, 40, 255},
         .text = "X",
         .fontSize = 56},
        {.name = "EvoTree", .parent = "EvolutionPanel", .rect = {0, 0, 1040, 1500}},
    };
    // Lines first, so that the buttons are drawn over their ends.
    for (int n = 0; n <= evo::kEquipped; ++n) {
        const EvoScript::Node& node = EvoScript::kTree[n];
        AddLine(rows, n, node.child1);
        if (node.child2 != node.child1) AddLine(rows, n, node.child2);
    }
    // The start of a run: the body bought (red label), the first two nodes offered, the
    // rest hidden until their parent is bought.
    for (int n = 0; n < evo::kNodes; ++n) {
        const int tier = Tier(n);
        const std::string name = "EvoButton" + std::to_string(n);
        rows.push_back({.name = name,
                        .parent = "EvoTree",
                        .kind = Button,
                        .rect = NodeRect(n),
                        .sprite = "evo-node",
                        .fontSize = kNodeFont,
                        .textColor = tier == 0 ? kRed : Color{},
                        .caption = name + "Text",
                        .shown = tier <= 1,
                        .groupAlpha = tier == 1 ? 0.33f : 1});
    }
    // Each node's price just above it, clear of the gens label further up.
    for (int n = 0; n < evo::kNodes; ++n) {
        const std::string name = "EvoButton" + std::to_string(n);
        rows.push_back({.name = name + "Cost",
                        .parent = name,
                        .kind = Label,
                        .rect = {0, NodeRect(n).h / 2 + 14, NodeRect(n).w, 26},
                        .fontSize = 20,
                        .textColor = kGensColor});
    }
    rows.push_back({.name = "GenToEvo",
                    .parent = "EvoTree",
                    .kind = Label,
                    .rect = {-415, 85, 200, 36},
                    .fontSize = 24,
                    .textColor = kGensColor});
    // The description lies over the lower right of the tree; its button stays free beside it.
    rows.push_back({.name = "EvoDescription",
                    .parent = "EvolutionPanel",
                    .rect = {90, -300, 840, 860},
                    .background = {16, 14, 22, 255},
                    .shown = false,
                    .raycastTarget = true});
    rows.push_back({.name = "EvoDescriptionText",
                    .parent = "EvoDescription",
                    .kind = Label,
                    .rect = {0, 0, 800, 820},
                    .fontSize = 36,
                    .align = platform::TextAlign::Left});
    rows.push_back({.name = "EvoInfoButton",
                    .parent = "EvolutionPanel",
                    .kind = Button,
                    .rect = {-405, -690, 210, 90},
                    .background = {50, 78, 150, 255},
                    .fontSize = 26,
                    .caption = "EvoInfoButtonText"});
    // Said for a moment when a press finds too few gens.
    rows.push_back({.name = "EvoRefusal",
                    .parent = "EvolutionPanel",
                    .kind = Label,
                    .rect = {110, -690, 780, 90},
                    .background = {90, 30, 40, 255},
                    .fontSize = 30,
                    .shown = false});
    return rows;
}

}  // namespace

std::span<const scenes::Row> EvolutionLayout() {
    static const std::vector<scenes::Row> rows = MakeLayout();
    return rows;
}

EvoScript& WireEvolutionPanel(platform::Scene& scene, Game& game, UiObject& root, UiObject& openButton,
                              PlayerActions& PA, PlayerPoints& PP, PlayerSkills& PS) {
    UiObject& panel = scenes::Object(root, "EvolutionPanel");
    auto object = [&panel](const std::string& name) -> UiObject& { return scenes::Object(panel, name); };
    object("EvolutionTitle").text = game.texts.DText[4];
    object("EvoInfoButtonText").text = game.texts.DText[9];

    EvoScript& ES = scene.Add<EvoScript>(game);
    ES.PP = &PP;
    ES.PS = &PS;
    ES.PA = &PA;
    for (int n = 0; n < evo::kNodes; ++n) {
        ES.EvoButtons[n] = &object("EvoButton" + std::to_string(n));
        ES.EBText[n] = &object("EvoButton" + std::to_string(n) + "Text");
    }
    ES.infoButton = &object("EvoInfoButton");
    ES.EvoDescription = &object("EvoDescription");
    ES.EDText = &object("EvoDescriptionText");
    ES.GenToEvo = &object("GenToEvo");

    using Buy = void (EvoScript::*)();
    static constexpr std::array<Buy, evo::kNodes> kBuy = {
        &EvoScript::Evo0,  &EvoScript::Evo1,  &EvoScript::Evo2,  &EvoScript::Evo3,  &EvoScript::Evo4,
        &EvoScript::Evo5,  &EvoScript::Evo6,  &EvoScript::Evo7,  &EvoScript::Evo8,  &EvoScript::Evo9,
        &EvoScript::Evo10, &EvoScript::Evo11, &EvoScript::Evo12, &EvoScript::Evo13, &EvoScript::Evo14,
        &EvoScript::Evo15, &EvoScript::Evo16, &EvoScript::Evo17, &EvoScript::Evo18, &EvoScript::Evo19,
        &EvoScript::Evo20, &EvoScript::Evo21, &EvoScript::Evo22};
    auto& hints = scene.Add<EvoHints>(game);
    hints.ES = &ES;
    hints.PP = &PP;
    hints.PS = &PS;
    hints.Refusal = &object("EvoRefusal");
    for (int n = 0; n < evo::kNodes; ++n) {
        UiObject& button = *ES.EvoButtons[n];
        hints.Costs[n] = &object("EvoButton" + std::to_string(n) + "Cost");
        button.onClick.push_back([&hints, n] { hints.BeforePress(n); });
        button.onClick.push_back([&ES, n] { (ES.*kBuy[n])(); });
        button.onClick.push_back([&hints, n] { hints.AfterPress(n); });
        button.onHold = [&hints, n] { hints.Preview(n); };
        button.onHoldEnd = [&hints] { hints.EndPreview(); };
    }
    ES.infoButton->onClick.push_back([&ES] { ES.infoButt(); });
    object("EvolutionClose").onClick.push_back([&panel] { panel.activeSelf = false; });
    openButton.onClick.push_back([&panel, &ES] {
        panel.activeSelf = true;
        ES.OpenEvo();
    });
    return ES;
}
