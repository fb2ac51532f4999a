#pragma once
// The rewarded-video advertising provider, as an SDK would offer it.
#include <functional>
#include <string>

namespace platform {

class Engine;

class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;
    std::function<void()> onInitializationFinished;
    std::function<void(double amount, const std::string& currency)> onVideoFinished;

    virtual void Init(const std::string& appKey, int adTypes) = 0;
    virtual bool IsLoaded(int adType) = 0;
    virtual void Show(int showStyle) = 0;
};

// The desktop stand-in: a countdown panel over the current scene that blocks it for a
// few seconds of game time, then reports the video finished; with the countdown skipped,
// a shown video is reported finished at once.
class LocalRewardedVideo : public RewardedVideo {
public:
    static constexpr int kSeconds = 3;
    static constexpr double kAmount = 1;
    static constexpr const char* kCurrency = "Wickedness";

    LocalRewardedVideo(Engine& engine, bool skipCountdown) : engine_(engine), skipCountdown_(skipCountdown) {}
    void Init(const std::string& appKey, int adTypes) override;
    bool IsLoaded(int adType) override;
    void Show(int showStyle) override;
    bool Showing() const { return showing_; }

private:
    void Tick(int secondsLeft);
    Engine& engine_;
    bool skipCountdown_;
    bool initialised_ = false;
    bool showing_ = false;
};

}  // namespace platform
