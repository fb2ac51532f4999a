// The evil shop: its stock, its sales and its refusals, in a running game scene.
#include <functional>
#include <string>
#include <vector>

#include "items/ZloiScript.h"
#include "platform/NumberFormat.h"
#include "run/DungeonFixture.h"

namespace {

// One place's draws: kind, price and, for a speed offer, its factor.
struct Offer {
    // One of the offer codes. It decides whether a third draw follows the price.
    int kind;
    float price;
    // Queued for speed offers alone; for the other kinds it is ignored, which lets StockAll pass a
    // factor whatever the kind.
    float value = 0;
};

}  // namespace

// Every test starts in a running game scene with the shop button pressed. Stock then replaces the
// offers with known ones by queuing the draws that a restock takes, and the tests press places and
// compare points, log and scene.
class Shop : public DungeonFixture {
protected:
    void SetUp() override {
        // The base set-up has to run first, since the component fetched next lives in the scene it
        // prepares.
        DungeonFixture::SetUp();
        ZS = &Get<ZloiScript>();
        ASSERT_TRUE(h.Press("ShopButton"));
    }

    // Stocks the shop with `offers` for places 0..3 and 5..8, in that order.
    void Stock(const std::vector<Offer>& offers) {
        for (const Offer& o : offers) {
            // The queue must follow the order in which the restock draws: kind, price and, for
            // speed only, the factor. An extra value queued for another kind would be taken as the
            // next place's kind.
            h.Script().Int(o.kind).Real(o.price);
            if (o.kind == offer::kSpeed) h.Script().Real(o.value);
        }
        ZS->UpdateEvilShop();
        // Nothing may be left over. A leftover draw would otherwise be taken by the purchase that
        // follows and make that test fail in a confusing place.
        ASSERT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    }
    // Every place but the keeper's holds the same offer.
    void StockAll(int kind, float price, float value = 2) { Stock(std::vector<Offer>(8, {kind, price, value})); }

    platform::UiObject& Place(int i) { return *ZS->EvilItems[i]; }
    // The children of a place are, in order, its name, picture, value and price. The keeper's
    // place has a single child, so this must not be asked for children 1 to 3 there.
    std::string Label(int i, int child) { return Place(i).children()[child]->text; }
    const std::string& Zs(int i) { return G().texts.ZSText[i]; }
    // Returned by reference, so that a test can set the points as well as read them.
    float& Zlo() { return G().profile.Zlo; }

    ZloiScript* ZS = nullptr;
};

TEST_F(Shop, StockShowsEveryKindWithItsValueAndPrice) {
    PA->UpdatePlayerLog("before");
    // Hidden as a purchase would leave it, so the restock has to bring it back.
    Place(2).activeSelf = false;
    Stock({{offer::kBook, 0.4f},
           {offer::kFood, 7501},
           {offer::kOutfit, 36.5f},
           {offer::kSleep, 37.5f},
           {offer::kSpeed, 100, 2.0f},
           {offer::kSpeed, 100, 3.44f},
           {offer::kRetreat, 1},
           {offer::kNewWays, 2.5f}});
    struct Shown {
        int place;
        const char* name;
        const char* sprite;
        const char* value;
        const char* price;
    };
    const Shown shown[] = {
        {0, "Book", "shop-book", "???", ""},       {1, "Food", "shop-food", "???", "7501"},
        {2, "Outfit", "shop-outfit", "???", "36"}, {3, "Sleep", "shop-sleep", "", "38"},
        {5, "Speed", "shop-speed", "x2", "100"},   {6, "Speed", "shop-speed", "x3.4", "100"},
        {7, "Retreat", "shop-retreat", "", "1"},   {8, "New Ways", "shop-ways", "???", "2"},
    };
    for (const Shown& s : shown) {
        SCOPED_TRACE(s.place);
        EXPECT_TRUE(Place(s.place).activeSelf) << "a bought place comes back";
        EXPECT_EQ(ZS->EvilItemNames[s.place], s.name);
        EXPECT_EQ(Label(s.place, 0), s.name);
        EXPECT_EQ(Place(s.place).children()[1]->sprite, s.sprite);
        EXPECT_EQ(ZS->EvilItemText[s.place], s.value);
        EXPECT_EQ(Label(s.place, 2), s.value);
        EXPECT_EQ(Label(s.place, 3), s.price);
    }
    // Speed offers keep the drawn factor itself, not the rounded text. A book has none and stays
    // at 0.
    EXPECT_FLOAT_EQ(ZS->EvilItemValues[5], 2.0f);
    EXPECT_FLOAT_EQ(ZS->EvilItemValues[0], 0);
    // Stock() takes exactly the queued draws: eight places, the keeper's never drawn.
    EXPECT_EQ(ZS->EvilItemNames[ZloiScript::kShopkeeper], "");
    EXPECT_FLOAT_EQ(ZS->EvilItemPrices[ZloiScript::kShopkeeper], 0);
    EXPECT_EQ(h.Object("ShopKeeper").parent(), &Place(ZloiScript::kShopkeeper));
    EXPECT_EQ(Place(ZloiScript::kShopkeeper).children().size(), 1u);
    EXPECT_EQ(LastLog(), "before") << "a new stock says nothing";
}

// The sales run one after another in the same scene, so each starts from what the previous one
// left. For every kind the price is taken, the place is hidden and two log lines appear, first the
// payment and then what was received.
TEST_F(Shop, BuyingEachKindChargesItsPriceAndDoesItsWork) {
    struct Sale {
        int kind;
        std::function<void()> before;  // sets the scene up and queues the effect's draws
        int received;                  // its success message
        std::function<void()> check;
    };
    const Sale sales[] = {
        {offer::kBook, [&] { h.Script().Int(item::kSurvivalBook); }, 10,
         [&] { EXPECT_EQ(Inv->LastNewItem->IId, item::kSurvivalBook); }},
        {offer::kFood, [&] { h.Script().Int(item::kFroggy); }, 9,
         [&] { EXPECT_EQ(Inv->LastNewItem->IId, item::kFroggy); }},
        {offer::kOutfit, [&] { h.Script().Int(item::kSlippers).Real(20); }, 11,
         [&] {
             // An outfit takes two draws, its kind and then its power, so both are checked on the
             // new item.
             EXPECT_EQ(Inv->LastNewItem->IId, item::kSlippers);
             EXPECT_FLOAT_EQ(Inv->LastNewItem->EquipPower, 20);
         }},
        {offer::kSpeed, [] {}, 14,
         [&] {
             // The factor is the 2.5 that StockAll gave to every place.
             EXPECT_FLOAT_EQ(PA->TimeSpeed, 2.5f);
             EXPECT_FLOAT_EQ(PA->SpeedTimer, 300);
             EXPECT_EQ(PA->TimerBar->children()[0]->spriteColor, (platform::Color{0, 168, 77, 255}));
         }},
        // The first offer of ways is on screen.
        {offer::kNewWays,
         [&] {
             QueueOffer({way::kSanctuary, way::kSpring});
         },
         17,
         [&] {
             // Two ways were queued, so two are counted and the second button is shown.
             EXPECT_EQ(ResumeS->WCount, 2);
             EXPECT_TRUE(ResumeS->Button2->activeSelf);
             EXPECT_EQ(ResumeS->BText1->text, G().texts.ButtonText[1]);
         }},
        {offer::kSleep, [] {}, 12,
         [&] {
             // Sleep starts a timed round of its own. The remaining time and the full time both
             // begin at 40, and every button that could start another way is hidden.
             EXPECT_EQ(PA->TheWay, way::kSleep);
             EXPECT_FLOAT_EQ(PA->TimeLeft, 40);
             EXPECT_FLOAT_EQ(PA->Timer, 40);
             EXPECT_EQ(PA->TAct, (std::array<int32_t, 2>{7, 7}));
             EXPECT_TRUE(PA->TimerBar->activeSelf);
             EXPECT_EQ(PA->Sleep, (std::array<bool, 4>{true, true, false, false}));
             for (auto* b : {ResumeS->Button1, ResumeS->Button2, ResumeS->Button3, PA->Resume})
                 EXPECT_FALSE(b->activeSelf);
         }},
        {offer::kRetreat, [&] { MeetSkeleton(10); }, 15,
         [&] {
             // Leaving the fight hides the fight button and clears its text, and the timer bar is
             // back on screen.
             EXPECT_FALSE(PA->FightButton->activeSelf);
             EXPECT_TRUE(PA->Text1->text.empty());
             EXPECT_TRUE(PA->TimerBar->activeSelf);
         }},
    };
    Zlo() = 1000;
    for (const Sale& sale : sales) {
        SCOPED_TRACE(G().texts.ZSText[sale.kind]);
        // The stock must be finished before the effect's draws are queued in the next step. The
        // other way round the restock would take them as kinds and prices.
        StockAll(sale.kind, 36.5f, 2.5f);
        sale.before();
        const float zlo = Zlo();
        ASSERT_TRUE(h.Press(Place(0)));
        EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
        // The exact 36.5 is charged although the label and the log say 36, so the first sale
        // leaves 963.5 of 1000.
        EXPECT_FLOAT_EQ(Zlo(), zlo - 36.5f) << "the exact price";
        EXPECT_FLOAT_EQ(G().profile.Pdata.Zlo, Zlo()) << "written to the profile";
        const auto lines = LogLines();
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[lines.size() - 2], Zs(7) + "36" + Zs(8));
        EXPECT_EQ(lines.back(), Zs(sale.received));
        EXPECT_FALSE(Place(0).activeSelf);
        EXPECT_TRUE(Place(1).activeSelf);
        EXPECT_EQ(PP->ZloText->text, platform::FormatWhole(Zlo()));
        sale.check();
        EXPECT_FALSE(h.Press(Place(0))) << "each offer sells once";
    }
}

// Each case brings about one reason to refuse, presses a place and expects exactly one new log
// line, with points, items, way and offer unchanged.
TEST_F(Shop, RefusedPurchasesChangeNothingButTheLog) {
    struct Refusal {
        const char* what;
        int kind;
        std::function<void()> before;
        std::string message;
    };
    const Refusal refusals[] = {
        {"too dear", offer::kBook, [&] { Zlo() = 99; }, Zs(23)},
        {"sleep in a round", offer::kSleep, [&] { SetRound(way::kGoAhead, 30, 6, 0); }, Zs(13)},
        {"sleep with a guardian waiting", offer::kSleep, [&] { PA->FightButton->activeSelf = true; }, Zs(13)},
        {"retreat with no fight", offer::kRetreat, [] {}, Zs(16)},
        {"new ways in a round", offer::kNewWays, [&] { SetRound(way::kGoAhead, 30, 6, 0); }, Zs(18)},
        {"new ways before resuming", offer::kNewWays, [&] { PA->Resume->activeSelf = true; }, Zs(18)},
        {"new ways with a guardian waiting", offer::kNewWays, [&] { PA->FightButton->activeSelf = true; }, Zs(18)},
        {"an item into a full inventory", offer::kFood,
         [&] {
             // The queued kind is for the purchase and is drawn even though there is no room,
             // which is why nothing may be pending afterwards. The inventory stays full from here
             // on, so a case that needs room has to come earlier.
             h.Script().Int(item::kFroggy);
             while (Inv->ItemCount < Inventory::kOrdinarySlots) Inv->NewItem(item::kFroggy);
         },
         G().texts.OtherText[1]},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        StockAll(r.kind, 100);
        // Set before the case's own preparation, because the first case lowers the points again to
        // 99, one below the price.
        Zlo() = 1000;
        r.before();
        const float zlo = Zlo();
        // Counted after the preparation, so that the Froggies added there do not look like a
        // change made by the purchase.
        const int items = Items();
        const int way = PA->TheWay;
        const uint64_t logged = PA->LinesLogged;
        ASSERT_TRUE(h.Press(Place(3)));
        EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
        EXPECT_EQ(PA->LinesLogged, logged + 1);
        EXPECT_EQ(LastLog(), r.message);
        EXPECT_FLOAT_EQ(Zlo(), zlo);
        EXPECT_TRUE(Place(3).activeSelf) << "the offer stays";
        EXPECT_EQ(Items(), items);
        EXPECT_EQ(PA->TheWay, way);
        // Back to the way choice of the start.
        PA->FightButton->activeSelf = false;
        PA->Resume->activeSelf = false;
        PA->TimerBar->activeSelf = false;
        PA->TimeLeft = 0;
    }
}

TEST_F(Shop, ThePriceToTheLastPointLeavesNoneAndNeverLess) {
    StockAll(offer::kSpeed, 7501, 1);
    Zlo() = 7501;
    ASSERT_TRUE(h.Press(Place(8)));
    EXPECT_FALSE(Place(8).activeSelf);
    // Compared exactly: points equal to the price are enough, and nothing may remain.
    EXPECT_EQ(Zlo(), 0);
    EXPECT_EQ(LogLines()[LogLines().size() - 2], Zs(7) + "7501" + Zs(8));

    // A price of a fraction above the points is refused; one of a fraction below leaves no debt.
    Stock({{offer::kSpeed, 0.3f, 1},
           {offer::kSpeed, 0.2f, 1},
           {0, 7501},
           {0, 7501},
           {0, 7501},
           {0, 7501},
           {0, 7501},
           {0, 7501}});
    // Both prices look like 0 when rounded, so only the exact values tell them apart: 0.3 is above
    // 0.25 and refused, 0.2 is below it and sold, leaving about 0.05.
    Zlo() = 0.25f;
    ASSERT_TRUE(h.Press(Place(0)));
    EXPECT_EQ(LastLog(), Zs(23));
    ASSERT_TRUE(h.Press(Place(1)));
    EXPECT_FALSE(Place(1).activeSelf);
    EXPECT_GE(Zlo(), 0);
    EXPECT_EQ(LastLog(), Zs(14));
    // The payment line prints a 0 for such a small price, whereas the label in the shop stays
    // empty.
    EXPECT_EQ(LogLines()[LogLines().size() - 2], Zs(7) + "0" + Zs(8));
}

// One place is sold first, so that the restock has to show it again as well as replace the speed
// offers. The queued descent fills the places with books at 7501.
TEST_F(Shop, ADescentRestocksEveryPlaceButTheKeepers) {
    StockAll(offer::kSpeed, 10, 3);
    ASSERT_TRUE(h.Press(Place(0)));
    ASSERT_FALSE(Place(0).activeSelf);
    SetRound(way::kGoDown, 30, 0, 0);
    QueueDescent();
    // The end of the round is called directly, so no time has to pass and no other event of the
    // round can take a queued draw.
    PA->TimerEnd();
    EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    EXPECT_EQ(PA->CFloor->text, "Floor: 2");
    for (int i = 0; i < ZloiScript::kPlaces; ++i) {
        // The keeper's place has no price or value label to read.
        if (i == ZloiScript::kShopkeeper) continue;
        SCOPED_TRACE(i);
        EXPECT_TRUE(Place(i).activeSelf);
        EXPECT_EQ(ZS->EvilItemType[i], offer::kBook);
        EXPECT_EQ(Label(i, 3), "7501");
        EXPECT_EQ(Label(i, 2), "???");
    }
}

TEST_F(Shop, TheKeepersPlaceIsNoOffer) {
    Zlo() = 1000;
    EXPECT_FALSE(h.Press(Place(ZloiScript::kShopkeeper)));
    const uint64_t logged = PA->LinesLogged;
    // A press does not get through to this place, so the purchase is called directly to show that
    // the index itself is turned away without a log line or a charge.
    ZS->getItem(ZloiScript::kShopkeeper);
    EXPECT_EQ(PA->LinesLogged, logged);
    EXPECT_FLOAT_EQ(Zlo(), 1000);
}
