#pragma once
// The evil shop: eight offers drawn on every new run and every new floor, each bought once
// with the profile's evil points. Three kinds are items, four are services for the run.
#include <array>
#include <cstdint>
#include <string>

#include "game/Codes.h"
#include "platform/Component.h"
#include "platform/UiObject.h"

struct Game;
struct SceneContext;
class PlayerPoints;
class PlayerActions;
class Resume;
class Inventory;

namespace platform {
class UiObject;
}

class ZloiScript : public platform::Component {
public:
    static constexpr int kPlaces = 9;
    // The middle of the board is the shopkeeper's own place, never an offer.
    static constexpr int kShopkeeper = 4;
    // The timer bar's fill while a bought speed lasts.
    static constexpr platform::Color kSpeedBarColor{0, 168, 77, 255};

    explicit ZloiScript(SceneContext& c);

    // Draws a new offer for every place but the shopkeeper's, and shows it.
    void UpdateEvilShop();
    // Buys the offer in place Butt when the evil points reach its price; the keeper and a
    // bought offer are not for sale.
    void getItem(int Butt);

    // References, supplied by the scene.
    PlayerPoints* PP = nullptr;
    PlayerActions* PA = nullptr;
    Resume* RS = nullptr;
    ::Inventory* Inventory = nullptr;

    // The places on screen; children: 0 name label, 1 picture, 2 value label, 3 price label.
    std::array<platform::UiObject*, kPlaces> EvilItems{};
    std::array<std::string, kPlaces> EvilItemNames;
    std::array<int32_t, kPlaces> EvilItemType{};
    std::array<std::string, offer::kKinds> EvilItemSprite;  // sprite ids, by kind
    std::array<float, kPlaces> EvilItemPrices{};
    std::array<float, kPlaces> EvilItemValues{};
    std::array<std::string, kPlaces> EvilItemText;

private:
    // The purchase of each kind; one the kind refuses now logs why and charges nothing.
    void getBook(int Butt);
    void getFood(int Butt);
    void getOutfit(int Butt);
    void getSleep(int Butt);
    void getSpeed(int Butt);
    void getRetreat(int Butt);
    void getWays(int Butt);
    // An item of an id drawn from first..last; bought only when the inventory takes it.
    void getItemFrom(int Butt, uint32_t pools, const std::string& received);
    // Takes the price off the evil points and writes them to the profile at once.
    void Charge(int Butt);
    // Logs the spending and `received`, and takes the offer off the board.
    void Sold(int Butt, const std::string& received);

    Game& game_;
};
