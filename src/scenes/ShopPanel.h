#pragma once
// The evil shop's panel of the game scene: its layout, and the shop wired to it.
#include <span>

#include "scenes/Layout.h"

struct SceneContext;

// The hidden panel "ShopPanel", with its title "ShopTitle", its close button "ShopClose" and
// the board of nine places "ShopPlace0".."ShopPlace8", three by three, read row by row. Each
// offer place is a button with its name "ShopPlace<i>Name", picture "ShopPlace<i>Picture",
// value "ShopPlace<i>Value" and price "ShopPlace<i>Price"; place 4 holds only the
// shopkeeper's picture "ShopKeeper".
std::span<const scenes::Row> ShopLayout();

// Wires the shop to the panel built from ShopLayout(): its places, the pictures of
// the kinds and the components it calls. Binds "ShopButton" to open the panel
// and every offer place to buy its offer; on opening and after every press, an offer the
// evil points do not reach is dimmed, its price in red; a bought offer's price flies off.
void WireShopPanel(SceneContext& c);
