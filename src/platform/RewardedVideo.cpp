#include "platform/RewardedVideo.h"

#include "platform/Engine.h"

namespace platform {

void LocalRewardedVideo::Init(const std::string&, int) {
    initialised_ = true;
    if (onInitializationFinished) onInitializationFinished();
}

bool LocalRewardedVideo::IsLoaded(int) {
    // A scene change drops the countdown; the provider is free again.
    Scene* scene = engine_.scenes.Current();
    const UiObject* panel = scene ? scene->Find("LocalVideoPanel") : nullptr;
    if (showing_ && !(panel && panel->activeSelf)) showing_ = false;
    return initialised_ && !showing_;
}

void LocalRewardedVideo::Show(int) {
    Scene* scene = engine_.scenes.Current();
    if (!scene || showing_) return;
    if (skipCountdown_) {
        if (onVideoFinished) onVideoFinished(kAmount, kCurrency);
        return;
    }
    UiObject* panel = scene->Find("LocalVideoPanel");
    if (!panel) {
        panel = &scene->root.AddChild("LocalVideoPanel");
        panel->rect = {0, 0, 1080, 1920};
        panel->background = {0, 0, 0, 235};
        panel->raycastTarget = true;
        UiObject& label = panel->AddChild("LocalVideoCountdown");
        label.fontSize = 64;
        label.rect = {0, 0, 900, 400};
    }
    panel->activeSelf = true;
    panel->SetAsLastSibling();
    showing_ = true;
    Tick(kSeconds);
}

void LocalRewardedVideo::Tick(int secondsLeft) {
    Scene* scene = engine_.scenes.Current();
    UiObject* panel = scene ? scene->Find("LocalVideoPanel") : nullptr;
    if (!panel) {
        showing_ = false;
        return;
    }
    if (secondsLeft <= 0) {
        panel->activeSelf = false;
        showing_ = false;
        if (onVideoFinished) onVideoFinished(kAmount, kCurrency);
        return;
    }
    panel->Find("LocalVideoCountdown")->text = "Video\n" + std::to_string(secondsLeft);
    engine_.Invoke(1.0f, [this, secondsLeft] { Tick(secondsLeft - 1); });
}

}  // namespace platform
