#include "scenes/CardGamePanel.h"

#include <string>
#include <vector>

#include "cardgame/CardGame.h"
#include "game/Codes.h"
#include "game/SceneContext.h"
#include "platform/UiObject.h"

namespace {

using platform::Color;
using platform::Rect;
using platform::UiObject;
using enum scenes::Kind;
using enum platform::TextAlign;

constexpr Color kPanelColor{26, 22, 32, 255};
constexpr Color kPlaceColor{44, 38, 54, 255};
constexpr Color kCardButtonColor{58, 48, 40, 255};
constexpr Color kRulesColor{16, 14, 22, 255};
constexpr Color kRulesTitleColor{255, 186, 0, 255};
constexpr Color kTextColor{232, 220, 192, 255};

// Three cards for each guardian, and the fifth guardian's own three faces.
constexpr int kCardPictures = 18;

// The face-down cards: the most a guardian can ever hold, nine to a row.
constexpr int kBossCards = 18;
constexpr int kRowCards = 9;

// The rules' labels, in the order the scene's start labels them: each duel's panel holds
// the common opening, its title and five rules; the rules button's caption comes next,
// then the fourth guardian's three curses and the fifth's two texts.
struct RulesPanel {
    int first, count;
};
constexpr RulesPanel kDuelRules[] = {{0, 7}, {7, 7}, {14, 7}};
constexpr int kRulesCaption = 21;
constexpr RulesPanel kFourthRules{22, 3};
constexpr RulesPanel kFifthRules{25, 2};

std::string Numbered(const std::string& name, int n) { return name + std::to_string(n); }

// A duel's rules take two pages at a phone's size: the opening with the first two rules,
// then the other three; the title heads both.
constexpr float kRulesFont = 36;
struct RuleSlot {
    float y, h;
};
constexpr RuleSlot kOpening{355, 220};
constexpr RuleSlot kFirstPage[] = {{130, 210}, {-90, 210}};
constexpr RuleSlot kSecondPage[] = {{350, 230}, {110, 230}, {-175, 320}};
constexpr float kTitleY = 500;

std::string PageName(int boss, int page) { return Numbered("CardRules", boss) + "Page" + std::to_string(page); }

void AddRules(std::vector<scenes::Row>& rows, int boss) {
    const std::string panel = Numbered("CardRules", boss);
    rows.push_back({.name = panel,
                    .parent = "CardGamePanel",
                    // Its top stays under the guardian's portrait.
                    .rect = {0, -52.5f, 1000, 1095},
                    .background = kRulesColor,
                    .shown = false,
                    .raycastTarget = true});
    auto label = [&](const std::string& parent, int index, Rect rect, float fontSize, Color color) {
        rows.push_back({.name = Numbered("CardRule", index),
                        .parent = parent,
                        .kind = Label,
                        .rect = rect,
                        .fontSize = fontSize,
                        .align = Left,
                        .textColor = color});
    };
    if (boss <= 3) {
        const RulesPanel r = kDuelRules[boss - 1];
        for (int page = 0; page < 2; ++page)
            rows.push_back(
                {.name = PageName(boss, page), .parent = panel, .rect = {0, 0, 1000, 1095}, .shown = page == 0});
        // The opening comes first in the labels' order but stands under the title.
        label(PageName(boss, 0), r.first, {0, kOpening.y, 940, kOpening.h}, kRulesFont, kTextColor);
        label(panel, r.first + 1, {0, kTitleY, 940, 60}, 40, kRulesTitleColor);
        for (int i = 0; i < 2; ++i)
            label(PageName(boss, 0), r.first + 2 + i, {0, kFirstPage[i].y, 940, kFirstPage[i].h}, kRulesFont,
                  kTextColor);
        for (int i = 0; i < 3; ++i)
            label(PageName(boss, 1), r.first + 4 + i, {0, kSecondPage[i].y, 940, kSecondPage[i].h}, kRulesFont,
                  kTextColor);
        rows.push_back({.name = panel + "Turn",
                        .parent = panel,
                        .kind = Button,
                        .rect = {0, -450, 200, 100},
                        .background = {50, 78, 150, 255},
                        .fontSize = 56,
                        .caption = panel + "TurnText"});
    } else if (boss == guardian::kFourth) {
        for (int i = 0; i < kFourthRules.count; ++i)
            label(panel, kFourthRules.first + i, {0, 440 - 190.0f * i, 940, 180}, kRulesFont, kTextColor);
    } else {
        label(panel, kFifthRules.first, {0, 400, 940, 260}, kRulesFont, kTextColor);
        label(panel, kFifthRules.first + 1, {0, 20, 940, 440}, kRulesFont, kTextColor);
    }
}

// Shows one page of a duel's rules; the button turns to the other.
void TurnRules(UiObject& panel, int boss, int page) {
    scenes::Object(panel, PageName(boss, 0)).activeSelf = page == 0;
    scenes::Object(panel, PageName(boss, 1)).activeSelf = page == 1;
    scenes::Object(panel, Numbered("CardRules", boss) + "TurnText").text = page == 0 ? ">" : "<";
}

std::vector<scenes::Row> MakeLayout() {
    // clang-format off
    std::vector<scenes::Row> rows = {
        {.name = "CardGamePanel", .rect = {0, 60, 1040, 1500}, .background = kPanelColor, .shown = false,
            .raycastTarget = true},
        {.name = "CardBossPortrait", .parent = "CardGamePanel", .kind = Picture, .rect = {-380, 610, 220, 220}},
        {.name = "BossCard#", .parent = "CardGamePanel", .kind = Picture, .rect = {-376, 400, 84, 118},
            .count = kRowCards, .step = {94, 0}, .sprite = "card-back", .shown = false},
        {.name = "BossCard#", .parent = "CardGamePanel", .kind = Picture, .rect = {-376, 265, 84, 118},
            .count = kBossCards - kRowCards, .first = kRowCards, .step = {94, 0}, .sprite = "card-back",
            .shown = false},
        // This round's cards: the hero's on the left, the guardian's on the right.
        {.name = "MyChoicePlace", .parent = "CardGamePanel", .rect = {-150, 90, 184, 230}, .background = kPlaceColor},
        {.name = "MyChoiceImg", .parent = "MyChoicePlace", .kind = Picture, .rect = {0, 0, 166, 212}},
        {.name = "BossChoicePlace", .parent = "CardGamePanel", .rect = {150, 90, 184, 230},
            .background = kPlaceColor},
        {.name = "BossChoiceImg", .parent = "BossChoicePlace", .kind = Picture, .rect = {0, 0, 166, 212}},
        // Room for the longest outcome in type large enough to read on a phone.
        {.name = "CardLogText", .parent = "CardGamePanel", .kind = Label, .rect = {0, -165, 1000, 270},
            .fontSize = 36, .textColor = kTextColor},
        // The hero's cards: a picture, the name under it (two lines), the count in the corner.
        {.name = "CardButton#", .parent = "CardGamePanel", .rect = {-330, -455, 280, 300}, .count = 3,
            .step = {330, 0}, .background = kCardButtonColor},
        {.name = "CardButton#Image", .parent = "CardButton#", .kind = Picture, .rect = {0, 45, 150, 190}, .count = 3},
        {.name = "CardButton#Name", .parent = "CardButton#", .kind = Label, .rect = {0, -103, 270, 90}, .count = 3,
            .fontSize = 36, .textColor = kTextColor},
        {.name = "CardButton#Count", .parent = "CardButton#", .kind = Label, .rect = {80, 120, 110, 50}, .count = 3,
            .fontSize = 36, .align = Right, .textColor = kRulesTitleColor},
        {.name = "CardConfirm", .parent = "CardGamePanel", .kind = Button, .rect = {0, -680, 400, 100},
            .background = {40, 70, 60, 255}, .fontSize = 44, .caption = "CardConfirmText"},
    };
    // clang-format on
    for (int boss = 1; boss <= guardian::kCount; ++boss) AddRules(rows, boss);
    // Last, so that it stays free over an open rules panel.
    rows.push_back({.name = "CardRulesButton",
                    .parent = "CardGamePanel",
                    .kind = Button,
                    .rect = {380, 660, 220, 100},
                    .background = {50, 78, 150, 255},
                    .fontSize = kRulesFont,
                    .caption = Numbered("CardRule", kRulesCaption)});
    return rows;
}

}  // namespace

std::span<const scenes::Row> CardGameLayout() {
    static const std::vector<scenes::Row> rows = MakeLayout();
    return rows;
}

void WireCardGamePanel(SceneContext& c) {
    UiObject& root = c.scene.root;
    CardGame& CG = *c.CardGame;
    UiObject& panel = scenes::Object(root, "CardGamePanel");
    auto object = [&panel](const std::string& name) -> UiObject& { return scenes::Object(panel, name); };

    CG.Panel = &panel;
    CG.CurrentBossImage = &object("CardBossPortrait");
    for (int k = 0; k < 3; ++k) {
        const std::string button = Numbered("CardButton", k);
        CG.MyCardsButtons[k] = &object(button);
        CG.MyCardsImg[k] = &object(button + "Image");
        CG.CardNameText[k] = &object(button + "Name");
        CG.MyCardsCountText[k] = &object(button + "Count");
        CG.MyCardsButtons[k]->onClick.push_back([&CG, k] { CG.MyCardChoice(k); });
    }
    CG.MyChoiceImg = &object("MyChoiceImg");
    CG.BossChoiceImg = &object("BossChoiceImg");
    for (int i = 0; i < kBossCards; ++i) CG.BossCards.push_back(&object(Numbered("BossCard", i)));
    for (int b = 0; b < guardian::kCount; ++b) CG.AllDescriptions[b] = &object(Numbered("CardRules", b + 1));
    CG.CardGameDescription = CG.AllDescriptions[0];
    CG.CardLogText = &object("CardLogText");
    CG.ButtonText = &object("CardConfirmText");
    for (int i = 0; i < kCardPictures; ++i) CG.CardsImages[i] = Numbered("card-", i);

    object("CardConfirm").onClick.push_back([&CG] { CG.ConfirmChoice(); });
    object("CardRulesButton").onClick.push_back([&CG] { CG.ShowDescription(); });
    // Rules open on their first page.
    for (int boss = 1; boss <= 3; ++boss) {
        TurnRules(panel, boss, 0);
        object("CardRulesButton").onClick.push_back([&panel, boss] { TurnRules(panel, boss, 0); });
        UiObject& turn = object(Numbered("CardRules", boss) + "Turn");
        turn.onClick.push_back(
            [&panel, boss] { TurnRules(panel, boss, scenes::Object(panel, PageName(boss, 0)).activeSelf ? 1 : 0); });
    }
}
