#include "scenes/ShopPanel.h"

#include <string>

#include "app/FlyOff.h"
#include "game/Game.h"
#include "game/SceneContext.h"
#include "items/ZloiScript.h"
#include "platform/NumberFormat.h"
#include "platform/Scene.h"
#include "platform/UiObject.h"

namespace {

using platform::Color;
using platform::UiObject;
using enum scenes::Kind;

constexpr Color kPlaceColor{44, 30, 40, 255};
constexpr Color kEvilColor{255, 186, 0, 255};
constexpr Color kTooDear{230, 40, 40, 255};
constexpr float kDimmed = 0.45f;
// Canvas units a bought offer's price rises as it fades.
constexpr float kPriceFlight = 260;

// clang-format off
const scenes::Row kLayout[] = {
    {.name = "ShopPanel", .rect = {0, 60, 1040, 1500}, .background = {26, 18, 24, 255}, .shown = false,
        .raycastTarget = true},
    {.name = "ShopTitle", .parent = "ShopPanel", .kind = Label, .rect = {0, 680, 760, 90}, .fontSize = 56,
        .textColor = kEvilColor},
    {.name = "ShopClose", .parent = "ShopPanel", .rect = {450, 680, 110, 110}, .background = {90, 30, 40, 255},
        .text = "X", .fontSize = 56},

    // The board, three rows of three; the keeper stands in the middle.
    {.name = "ShopPlace#", .parent = "ShopPanel", .rect = {-340, 380, 320, 400}, .count = 3, .step = {340, 0},
        .background = kPlaceColor},
    {.name = "ShopPlace#", .parent = "ShopPanel", .rect = {-340, -40, 320, 400}, .count = 3, .first = 3,
        .step = {340, 0}, .background = kPlaceColor},
    {.name = "ShopPlace#", .parent = "ShopPanel", .rect = {-340, -460, 320, 400}, .count = 3, .first = 6,
        .step = {340, 0}, .background = kPlaceColor},
    {.name = "ShopKeeper", .parent = "ShopPlace4", .kind = Picture, .rect = {0, 0, 280, 280}, .sprite = "shopkeeper"},
    // An offer's children in the shop's order: name, picture, value, price.
    {.name = "ShopPlace#Name", .parent = "ShopPlace#", .kind = Label, .rect = {0, 150, 300, 60}, .count = 4,
        .fontSize = 38},
    {.name = "ShopPlace#Picture", .parent = "ShopPlace#", .kind = Picture, .rect = {0, 10, 190, 190}, .count = 4},
    {.name = "ShopPlace#Value", .parent = "ShopPlace#", .kind = Label, .rect = {0, -115, 300, 50}, .count = 4,
        .fontSize = 36},
    {.name = "ShopPlace#Price", .parent = "ShopPlace#", .kind = Label, .rect = {0, -165, 300, 50}, .count = 4,
        .fontSize = 40, .textColor = kEvilColor},
    {.name = "ShopPlace#Name", .parent = "ShopPlace#", .kind = Label, .rect = {0, 150, 300, 60}, .count = 4,
        .first = 5, .fontSize = 38},
    {.name = "ShopPlace#Picture", .parent = "ShopPlace#", .kind = Picture, .rect = {0, 10, 190, 190}, .count = 4,
        .first = 5},
    {.name = "ShopPlace#Value", .parent = "ShopPlace#", .kind = Label, .rect = {0, -115, 300, 50}, .count = 4,
        .first = 5, .fontSize = 36},
    {.name = "ShopPlace#Price", .parent = "ShopPlace#", .kind = Label, .rect = {0, -165, 300, 50}, .count = 4,
        .first = 5, .fontSize = 40, .textColor = kEvilColor},
    // A bought offer's price, flying off the counter.
    {.name = "ShopFlyingPrice", .parent = "ShopPanel", .kind = Label, .rect = {0, 0, 300, 60}, .fontSize = 48,
        .textColor = kEvilColor, .shown = false},
};
// clang-format on

// Dims the offers the evil points do not reach and reddens their prices; done on opening
// and after every press, as the frame step belongs to the run controller alone.
void MarkDearOffers(const Game& game, const ZloiScript& ZS) {
    for (int i = 0; i < ZloiScript::kPlaces; ++i) {
        if (i == ZloiScript::kShopkeeper) continue;
        const bool affordable = ZS.EvilItemPrices[i] <= game.profile.Zlo;
        UiObject& place = *ZS.EvilItems[i];
        place.groupAlpha = affordable ? 1 : kDimmed;
        place.children()[3]->textColor = affordable ? kEvilColor : kTooDear;
    }
}

}  // namespace

std::span<const scenes::Row> ShopLayout() { return kLayout; }

void WireShopPanel(SceneContext& c) {
    platform::Scene& scene = c.scene;
    Game& game = c.game;
    UiObject& root = c.scene.root;
    UiObject& openButton = c.Object("ShopButton");
    ZloiScript& ZS = *c.ZS;
    PlayerActions& PA = *c.PA;
    PlayerPoints& PP = *c.PP;
    Resume& ResumeS = *c.ResumeS;
    Inventory& inventory = *c.Inventory;
    UiObject& panel = scenes::Object(root, "ShopPanel");
    scenes::Object(panel, "ShopTitle").text = game.texts.DText[text::kEvilShop];
    scenes::Object(panel, "ShopClose").onClick.push_back([&panel] { panel.activeSelf = false; });
    openButton.onClick.push_back([&panel, &game, &ZS] {
        panel.activeSelf = true;
        MarkDearOffers(game, ZS);
    });

    ZS.PA = &PA;
    ZS.PP = &PP;
    ZS.RS = &ResumeS;
    ZS.Inventory = &inventory;
    ZS.EvilItemSprite = {"shop-book",  "shop-food",    "shop-outfit", "shop-sleep",
                         "shop-speed", "shop-retreat", "shop-ways"};
    auto& fly = scene.Add<FlyOff>(game);
    fly.Flyer = &scenes::Object(panel, "ShopFlyingPrice");
    for (int i = 0; i < ZloiScript::kPlaces; ++i) {
        UiObject& place = scenes::Object(panel, "ShopPlace" + std::to_string(i));
        ZS.EvilItems[i] = &place;
        if (i == ZloiScript::kShopkeeper) continue;
        place.onClick.push_back([&game, &ZS, &fly, &place, i] {
            const float price = ZS.EvilItemPrices[i];
            ZS.getItem(i);
            MarkDearOffers(game, ZS);
            // Sold: the offer has left its place.
            if (place.activeSelf) return;
            fly.Flyer->text = "-" + platform::FormatHash(price);
            float x, y;
            place.children()[3]->WorldCenter(x, y);
            fly.Launch(x, y, 0, kPriceFlight, 0.3f);
        });
    }
}
