// The evil shop's panel in the game screen: opened by its button, closed by its cross or
// Escape, a board of nine places with the keeper in the middle, dear offers marked.
#include <string>

#include "app/FlyOff.h"
#include "items/UIItem.h"
#include "items/ZloiScript.h"
#include "platform/PointerInput.h"
#include "run/RunFixture.h"
#include "support/Layout.h"

namespace {

using testing_support::Box;
using testing_support::Overlap;
using testing_support::WorldBox;

class ShopPanel : public RunFixture {};

TEST_F(ShopPanel, OpensFromItsButtonAndClosesByCrossOrEscape) {
    StartRun();
    h.Object("TutorialPanel").activeSelf = false;
    EXPECT_EQ(h.Object("ShopButtonText").text, "Evil Shop");
    EXPECT_EQ(h.Object("ShopTitle").text, "Evil Shop");
    platform::UiObject& panel = h.Object("ShopPanel");
    EXPECT_FALSE(panel.ActiveInHierarchy());
    ASSERT_TRUE(h.Press("ShopButton"));
    EXPECT_TRUE(panel.ActiveInHierarchy());
    ASSERT_TRUE(h.Press("ShopClose"));
    EXPECT_FALSE(panel.ActiveInHierarchy());
    ASSERT_TRUE(h.Press("ShopButton"));
    platform::PointerInput input;
    input.Escape(h.Scene().root);
    EXPECT_FALSE(panel.ActiveInHierarchy());
}

TEST_F(ShopPanel, OffersTheEvilPointsDoNotReachAreDimmedWithARedPrice) {
    StartRun();
    auto& ZS = Get<ZloiScript>();
    for (int i = 0; i < 8; ++i) h.Script().Int(offer::kFood).Real(i < 4 ? 100 : 200);
    ZS.UpdateEvilShop();
    G().profile.Zlo = 150;
    ASSERT_TRUE(h.Press("ShopButton"));
    for (int i : {0, 1, 2, 3, 5, 6, 7, 8}) {
        SCOPED_TRACE(i);
        const platform::UiObject& place = h.Object("ShopPlace" + std::to_string(i));
        const platform::UiObject& price = h.Object("ShopPlace" + std::to_string(i) + "Price");
        const bool dear = i > 4;
        EXPECT_EQ(place.groupAlpha < 1, dear);
        EXPECT_EQ(price.textColor.g < 100, dear) << "red";
    }
    // Buying takes the place off the board, and what is left is marked anew.
    h.Script().Int(item::kFroggy);
    ASSERT_TRUE(h.Press("ShopPlace0"));
    EXPECT_FALSE(h.Object("ShopPlace0").activeSelf);
    EXPECT_EQ(Inv->LastNewItem->IId, item::kFroggy);
    EXPECT_FLOAT_EQ(G().profile.Zlo, 50);
    // Its price flies off the counter.
    const platform::UiObject& flying = h.Object("ShopFlyingPrice");
    EXPECT_TRUE(flying.activeSelf);
    EXPECT_EQ(flying.text, "-100");
    // A press on a dear offer buys nothing and sends nothing off.
    h.Advance(FlyOff::kTime + 0.1f);
    EXPECT_FALSE(flying.activeSelf);
    ASSERT_TRUE(h.Press("ShopPlace5"));
    EXPECT_FALSE(flying.activeSelf);
    EXPECT_LT(h.Object("ShopPlace1").groupAlpha, 1);
    // Points gained elsewhere show when the panel opens again.
    G().profile.Zlo = 250;
    ASSERT_TRUE(h.Press("ShopClose"));
    ASSERT_TRUE(h.Press("ShopButton"));
    EXPECT_FLOAT_EQ(h.Object("ShopPlace8").groupAlpha, 1);
    EXPECT_EQ(h.Object("ShopPlace8Price").textColor, (platform::Color{255, 186, 0, 255}));
}

TEST_F(ShopPanel, NinePlacesThreeByThreeInsideThePanelWithTheKeeperInTheMiddle) {
    StartRun();
    const Box panel = WorldBox(h.Object("ShopPanel"));
    const Box title = WorldBox(h.Object("ShopTitle"));
    Box places[9];
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const platform::UiObject& o = h.Object("ShopPlace" + std::to_string(i));
        places[i] = WorldBox(o);
        EXPECT_GE(places[i].left, panel.left);
        EXPECT_LE(places[i].right, panel.right);
        EXPECT_GE(places[i].bottom, panel.bottom);
        EXPECT_LE(places[i].top, title.bottom);
        for (const auto& child : o.children()) {
            const Box c = WorldBox(*child);
            EXPECT_GE(c.left, places[i].left) << child->name;
            EXPECT_LE(c.right, places[i].right) << child->name;
            EXPECT_GE(c.bottom, places[i].bottom) << child->name;
            EXPECT_LE(c.top, places[i].top) << child->name;
        }
        for (int j = 0; j < i; ++j) EXPECT_FALSE(Overlap(places[i], places[j])) << j;
        // Read row by row, left to right.
        if (i % 3 != 0) {
            EXPECT_LT(places[i - 1].right, places[i].left);
        }
        if (i >= 3) {
            EXPECT_LT(places[i].top, places[i - 3].bottom);
        }
        EXPECT_EQ(o.IsButton(), i != ZloiScript::kShopkeeper);
    }
    EXPECT_EQ(h.Object("ShopKeeper").sprite, "shopkeeper");
    // An offer's parts, one under the other: name, picture, value, price.
    const char* parts[] = {"Name", "Picture", "Value", "Price"};
    for (int k = 1; k < 4; ++k)
        EXPECT_LE(WorldBox(h.Object(std::string("ShopPlace0") + parts[k])).top,
                  WorldBox(h.Object(std::string("ShopPlace0") + parts[k - 1])).bottom);
}

}  // namespace
