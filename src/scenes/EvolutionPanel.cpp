#include "scenes/EvolutionPanel.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/EvoHints.h"
#include "game/Codes.h"
#include "game/Game.h"
#include "game/SceneContext.h"
#include "growth/EvoScript.h"
#include "platform/Scene.h"
#include "platform/UiObject.h"
#include "run/PlayerPoints.h"

namespace {

using platform::Color;
using platform::UiObject;
using enum scenes::Kind;

constexpr Color kPanelColor{24, 20, 30, 255};
constexpr Color kLineColor{120, 112, 130, 255};
constexpr Color kGensColor{43, 255, 0, 255};
constexpr Color kRed{255, 0, 0, 255};
constexpr float kLine = 4;
constexpr float kNodeFont = 36;
constexpr float kSmallFont = 36;

// A phone shows the tree a page at a time: the root with the next two tiers, then each
// half of the last two tiers, its third-tier nodes down the left and their children beside
// them. Four rows a page leave the gens label, 120 above a node, clear of the node above.
constexpr float kGensLift = 120;
constexpr int kPages = 3;
constexpr std::array<float, 4> kRowY{450, 150, -150, -450};
constexpr std::array<float, 3> kFirstPageX{-350, 0, 350};
constexpr float kFirstPageW = 260, kRootH = 170;
constexpr std::array<float, 2> kLastTiersX{-262, 262};
constexpr float kLastTiersW = 430, kNodeH = 110;

int Tier(int n) {
    return n == evo::kStartingBody ? 0 : n <= evo::kWeak ? 1 : n <= evo::kObservant ? 2 : n <= evo::kEquipped ? 3 : 4;
}

int Page(int n) {
    if (Tier(n) <= 2) return 0;
    while (Tier(n) > 1) n = EvoScript::kTree[n].parent;
    return n == EvoScript::kTree[evo::kStartingBody].child1 ? 1 : 2;
}

platform::Rect NodeRect(int n) {
    const int tier = Tier(n);
    if (tier == 4) {
        const platform::Rect parent = NodeRect(EvoScript::kTree[n].parent);
        return {kLastTiersX[1], parent.y, kLastTiersW, kNodeH};
    }
    if (tier == 3) {
        const int row = (n - evo::kDominant) % static_cast<int>(kRowY.size());
        return {kLastTiersX[0], kRowY[static_cast<std::size_t>(row)], kLastTiersW, kNodeH};
    }
    if (tier == 2) return {kFirstPageX[2], kRowY[static_cast<std::size_t>(n - evo::kMighty)], kFirstPageW, kNodeH};
    const float y = (NodeRect(EvoScript::kTree[n].child1).y + NodeRect(EvoScript::kTree[n].child2).y) / 2;
    return {kFirstPageX[static_cast<std::size_t>(tier)], y, kFirstPageW, tier == 0 ? kRootH : kNodeH};
}

std::string PageName(int page) { return "EvoPage" + std::to_string(page); }

// A line from a parent's right edge to its child's left edge: across, down or up, across.
void AddLine(std::vector<scenes::Row>& rows, int parent, int child) {
    const platform::Rect p = NodeRect(parent), c = NodeRect(child);
    const float from = p.x + p.w / 2, to = c.x - c.w / 2, mid = (from + to) / 2;
    const std::string name = "EvoLine" + std::to_string(parent) + "_" + std::to_string(child);
    auto segment = [&](const char* part, platform::Rect r) {
        rows.push_back({.name = name + part, .parent = PageName(Page(child)), .rect = r, .background = kLineColor});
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
        {.name = "EvoPagePrevious",
         .parent = "EvolutionPanel",
         .rect = {130, 680, 110, 110},
         .background = {50, 78, 150, 255},
         .text = "<",
         .fontSize = 56},
        {.name = "EvoPageNext",
         .parent = "EvolutionPanel",
         .rect = {270, 680, 110, 110},
         .background = {50, 78, 150, 255},
         .text = ">",
         .fontSize = 56},
        {.name = "EvoTree", .parent = "EvolutionPanel", .rect = {0, 0, 1040, 1500}},
    };
    for (int page = 0; page < kPages; ++page)
        rows.push_back({.name = PageName(page), .parent = "EvoTree", .rect = {0, 0, 1040, 1500}, .shown = page == 0});
    // Lines first, so that the buttons are drawn over their ends; a line to the next page
    // would lead nowhere.
    for (int n = 0; n <= evo::kEquipped; ++n) {
        const EvoScript::Node& node = EvoScript::kTree[n];
        for (int child : {node.child1, node.child2}) {
            if (Page(child) == Page(n) && (child == node.child1 || node.child2 != node.child1)) AddLine(rows, n, child);
        }
    }
    // The start of a run: the body bought (red label), the first two nodes offered, the
    // rest hidden until their parent is bought.
    for (int n = 0; n < evo::kNodes; ++n) {
        const int tier = Tier(n);
        const std::string name = "EvoButton" + std::to_string(n);
        rows.push_back({.name = name,
                        .parent = PageName(Page(n)),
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
                        .rect = {0, NodeRect(n).h / 2 + 26, NodeRect(n).w, 46},
                        .fontSize = kSmallFont,
                        .textColor = kGensColor});
    }
    // It rides the hero's form, the body at first.
    rows.push_back({.name = "GenToEvo",
                    .parent = "EvoButton0",
                    .kind = Label,
                    .rect = {0, kGensLift, 300, 46},
                    .fontSize = kSmallFont,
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
                    .rect = {-360, -690, 300, 90},
                    .background = {50, 78, 150, 255},
                    .fontSize = kSmallFont,
                    .caption = "EvoInfoButtonText"});
    // Said for a moment when a press finds too few gens.
    rows.push_back({.name = "EvoRefusal",
                    .parent = "EvolutionPanel",
                    .kind = Label,
                    .rect = {150, -690, 700, 100},
                    .background = {90, 30, 40, 255},
                    .fontSize = kSmallFont,
                    .shown = false});
    return rows;
}

// Shows one page of the tree; the gens label is seen with the hero's form.
void ShowPage(UiObject& panel, int page) {
    page = std::clamp(page, 0, kPages - 1);
    for (int p = 0; p < kPages; ++p) scenes::Object(panel, PageName(p)).activeSelf = p == page;
    UiObject& previous = scenes::Object(panel, "EvoPagePrevious");
    UiObject& next = scenes::Object(panel, "EvoPageNext");
    previous.interactable = page > 0;
    next.interactable = page < kPages - 1;
    previous.groupAlpha = previous.interactable ? 1 : 0.33f;
    next.groupAlpha = next.interactable ? 1 : 0.33f;
}

int ShownPage(UiObject& panel) {
    for (int p = 0; p < kPages; ++p)
        if (scenes::Object(panel, PageName(p)).activeSelf) return p;
    return 0;
}

// The page where the hero's next choice lies.
int ChoicePage(const PlayerPoints& PP) {
    return Page(PP.CEvo <= evo::kEquipped ? EvoScript::kTree[PP.CEvo].child1 : PP.CEvo);
}

}  // namespace

std::span<const scenes::Row> EvolutionLayout() {
    static const std::vector<scenes::Row> rows = MakeLayout();
    return rows;
}

void WireEvolutionPanel(SceneContext& c) {
    platform::Scene& scene = c.scene;
    Game& game = c.game;
    UiObject& root = c.scene.root;
    UiObject& openButton = c.Object("EvolutionButton");
    PlayerActions& PA = *c.PA;
    PlayerPoints& PP = *c.PP;
    PlayerSkills& PS = *c.PS;
    UiObject& panel = scenes::Object(root, "EvolutionPanel");
    auto object = [&panel](const std::string& name) -> UiObject& { return scenes::Object(panel, name); };
    object("EvolutionTitle").text = game.texts.DText[text::kEvolution];
    object("EvoInfoButtonText").text = game.texts.DText[text::kDescription];

    EvoScript& ES = c.Add<EvoScript>();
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
        button.onClick.push_back([&panel, &PP] { ShowPage(panel, ChoicePage(PP)); });
        button.onHold = [&hints, n] { hints.Preview(n); };
        button.onHoldEnd = [&hints] { hints.EndPreview(); };
    }
    ES.infoButton->onClick.push_back([&ES] { ES.infoButt(); });
    object("EvolutionClose").onClick.push_back([&panel] { panel.activeSelf = false; });
    object("EvoPagePrevious").onClick.push_back([&panel] { ShowPage(panel, ShownPage(panel) - 1); });
    object("EvoPageNext").onClick.push_back([&panel] { ShowPage(panel, ShownPage(panel) + 1); });
    openButton.onClick.push_back([&panel, &ES, &PP] {
        panel.activeSelf = true;
        ShowPage(panel, ChoicePage(PP));
        ES.OpenEvo();
    });
}
