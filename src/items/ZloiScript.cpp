#include "items/ZloiScript.h"

#include <algorithm>

#include "game/Codes.h"
#include "game/Game.h"
#include "game/SceneContext.h"
#include "game/Sounds.h"
#include "items/Inventory.h"
#include "items/ItemRows.h"
#include "persistence/APlayer.h"
#include "platform/NumberFormat.h"
#include "platform/Sound.h"
#include "platform/UiObject.h"
#include "run/PlayerActions.h"
#include "run/PlayerPoints.h"
#include "run/Resume.h"

namespace {

bool Shown(const platform::UiObject* o) { return o && o->activeSelf; }

constexpr float kHighestPrice = 7501;
constexpr float kFastest = 4;
// Seconds a bought speed lasts, counted in rounds' lengths.
constexpr float kSpeedSeconds = 300;
// A bought sleep: its length and its walking blocks.
constexpr float kSleepSeconds = 40;
constexpr int32_t kSleepBlocks = 7;

}  // namespace

ZloiScript::ZloiScript(SceneContext& c) : game_(c.game) { c.ZS = this; }

void ZloiScript::UpdateEvilShop() {
    platform::Random& random = game_.engine.random();
    const auto& zs = game_.texts.ZSText;
    for (int i = 0; i < kPlaces; ++i) {
        if (i == kShopkeeper) continue;
        platform::UiObject& place = *EvilItems[i];
        place.activeSelf = true;
        const int32_t kind = random.Range(0, offer::kKinds);
        EvilItemType[i] = kind;
        EvilItemNames[i] = zs[text::kShopGood[kind]];
        EvilItemPrices[i] = random.Range(0.0f, kHighestPrice);
        place.children()[0]->text = zs[text::kShopGood[kind]];
        place.children()[1]->sprite = EvilItemSprite[kind];
        if (kind == offer::kSpeed) {
            EvilItemValues[i] = random.Range(1.0f, kFastest);
            // Built in place: GCC 12 warns falsely of an overlapping copy in "x" + string.
            EvilItemText[i] = platform::FormatHashDot(EvilItemValues[i]);
            EvilItemText[i].insert(0, 1, 'x');
        } else {
            EvilItemValues[i] = 0;
            EvilItemText[i] = kind == offer::kSleep || kind == offer::kRetreat ? "" : "???";
        }
        place.children()[2]->text = EvilItemText[i];
        place.children()[3]->text = platform::FormatHash(EvilItemPrices[i]);
    }
}

void ZloiScript::getItem(int Butt) {
    // The shopkeeper is not for sale, and a bought offer is gone until the next stock.
    if (Butt < 0 || Butt >= kPlaces || Butt == kShopkeeper || !Shown(EvilItems[Butt])) return;
    if (EvilItemPrices[Butt] > game_.profile.Zlo) {
        PA->UpdatePlayerLog(game_.texts.ZSText[text::kShopTooPoor]);
        return;
    }
    switch (EvilItemType[Butt]) {
        case offer::kBook: getBook(Butt); break;
        case offer::kFood: getFood(Butt); break;
        case offer::kOutfit: getOutfit(Butt); break;
        case offer::kSleep: getSleep(Butt); break;
        case offer::kSpeed: getSpeed(Butt); break;
        case offer::kRetreat: getRetreat(Butt); break;
        case offer::kNewWays: getWays(Butt); break;
        default: break;
    }
    PP->MyLifes();
}

void ZloiScript::getBook(int Butt) { getItemFrom(Butt, pool::kBooks, game_.texts.ZSText[text::kBookReceived]); }

void ZloiScript::getFood(int Butt) { getItemFrom(Butt, pool::kFoods, game_.texts.ZSText[text::kFoodReceived]); }

void ZloiScript::getOutfit(int Butt) {
    getItemFrom(Butt, pool::kOutfits, game_.texts.ZSText[text::kNiceStuffReceived]);
}

void ZloiScript::getSleep(int Butt) {
    const auto& zs = game_.texts.ZSText;
    // Nobody sleeps in the middle of a round, nor with a guardian at the door.
    if (PA->TimeLeft > 0 || Shown(PA->FightButton)) {
        PA->UpdatePlayerLog(zs[text::kShopCannotSleep]);
        return;
    }
    Charge(Butt);
    PA->TheWay = way::kSleep;
    PA->TimeLeft = PA->Timer = kSleepSeconds;
    PA->TAct = {kSleepBlocks, kSleepBlocks};
    PA->TimerBar->activeSelf = true;
    platform::UiObject* buttons[] = {RS->Button1, RS->Button2, RS->Button3, PA->Resume};
    for (int k = 0; k < 4; ++k) PA->Sleep[k] = buttons[k]->activeSelf;
    for (platform::UiObject* b : buttons) b->activeSelf = false;
    Sold(Butt, zs[text::kShopFellAsleep]);
}

void ZloiScript::getSpeed(int Butt) {
    Charge(Butt);
    PA->SpeedTimer = kSpeedSeconds;
    PA->TimeSpeed = EvilItemValues[Butt];
    PA->TimerBar->children()[0]->spriteColor = kSpeedBarColor;
    Sold(Butt, game_.texts.ZSText[text::kShopFaster]);
}

void ZloiScript::getRetreat(int Butt) {
    const auto& zs = game_.texts.ZSText;
    if (!Shown(PA->FightButton)) {
        PA->UpdatePlayerLog(zs[text::kShopNoFight]);
        return;
    }
    Charge(Butt);
    PA->EndFight();
    Sold(Butt, zs[text::kShopEscaped]);
}

void ZloiScript::getWays(int Butt) {
    const auto& zs = game_.texts.ZSText;
    // Only a way choice on screen can be drawn again; a waiting guardian is no way choice.
    if (PA->TimeLeft > 0 || Shown(PA->Resume) || Shown(PA->FightButton)) {
        PA->UpdatePlayerLog(zs[text::kShopWrongPlace]);
        return;
    }
    Charge(Butt);
    for (platform::UiObject* b : {RS->Button1, RS->Button2, RS->Button3}) b->activeSelf = false;
    RS->BackToActions();
    Sold(Butt, zs[text::kShopNewWays]);
}

void ZloiScript::getItemFrom(int Butt, uint32_t pools, const std::string& received) {
    // A full inventory refuses the item, and then the sale does not take place.
    if (!Inventory->NewItem(items::Draw(game_.engine.random(), pools))) return;
    Charge(Butt);
    Sold(Butt, received);
}

void ZloiScript::Charge(int Butt) {
    game_.profile.Zlo = std::max(0.0f, game_.profile.Zlo - EvilItemPrices[Butt]);
    APlayer::SaveYourData(game_);
}

void ZloiScript::Sold(int Butt, const std::string& received) {
    const auto& zs = game_.texts.ZSText;
    PA->UpdatePlayerLog(zs[text::kShopSpent] + platform::FormatWhole(EvilItemPrices[Butt]) + zs[text::kShopSpentEnd]);
    PA->UpdatePlayerLog(received);
    EvilItems[Butt]->activeSelf = false;
    game_.engine.sound->Play(sfx::kCoin);
}
