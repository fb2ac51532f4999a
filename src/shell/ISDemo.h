#pragma once
// The rewarded video: the offer shown on some descents plays a video through the engine's
// provider; a finished video pays the hero evil points, kept in the profile at once.
#include <string>

#include "platform/Component.h"

struct Game;
struct SceneContext;
class PlayerActions;
class PlayerPoints;

class ISDemo : public platform::Component {
public:
    // The provider's codes: every ad type, the rewarded video, its way of showing.
    static constexpr int kAllAdTypes = 15;
    static constexpr int kRewardedVideo = 4;
    static constexpr int kShowStyle = 32;
    static constexpr float kMaxReward = 15001;

    explicit ISDemo(SceneContext& c);
    // Takes the peers it keeps from the scene's context, once every one is added.
    void Connect(const SceneContext& c);

    // Initialises the provider with the build's key and listens for finished videos.
    void Start() override;
    // The offer's button: plays a video when one is loaded.
    void RewRun();
    void OnRewardedVideoFinished(double amount, const std::string& currency);
    void EvilReward();

    // References, supplied by the scene.
    PlayerPoints* PP = nullptr;
    PlayerActions* PA = nullptr;

private:
    Game& game_;
};
