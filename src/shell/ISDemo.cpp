#include "shell/ISDemo.h"

#include <cstdio>
#include <string>

#include "drevan_settings.h"
#include "game/Game.h"
#include "game/SceneContext.h"
#include "persistence/APlayer.h"
#include "platform/NumberFormat.h"
#include "platform/UiObject.h"
#include "run/PlayerActions.h"
#include "run/PlayerPoints.h"

ISDemo::ISDemo(SceneContext& c) : game_(c.game) {}

void ISDemo::Connect(const SceneContext& c) {
    PP = c.PP;
    PA = c.PA;
}

void ISDemo::Start() {
    platform::RewardedVideo& video = *game_.engine.video;
    video.Init(settings::kAdAppKey, kAllAdTypes);
    video.onVideoFinished = [this](double amount, const std::string& currency) {
        OnRewardedVideoFinished(amount, currency);
    };
}

void ISDemo::RewRun() {
    platform::RewardedVideo& video = *game_.engine.video;
    if (video.IsLoaded(kRewardedVideo)) video.Show(kShowStyle);
}

void ISDemo::OnRewardedVideoFinished(double amount, const std::string& currency) {
    // What the provider reports is only noted; the dungeon pays its own amount.
    char shown[32];
    std::snprintf(shown, sizeof shown, "%g", amount);
    game_.engine.log.Log("Rewarded video finished: " + std::string(shown) + ' ' + currency);
    EvilReward();
}

void ISDemo::EvilReward() {
    const float amount = game_.engine.random().Range(0.0f, kMaxReward);
    game_.profile.Zlo += amount;
    PA->EvilRew->activeSelf = false;
    PP->MyLifes();
    const TextTables& texts = game_.texts;
    PA->UpdatePlayerLog(texts.OtherText[text::kShopGave] + platform::FormatWhole(amount) +
                        texts.OtherText[text::kShopGaveEnd]);
    // Paid for by watching: kept even if the game is closed before the next run save.
    APlayer::SaveYourData(game_);
}
