#pragma once
// What the evolution tree tells before it sells: each offered node's price on the tree, its
// effect while it is held or has the keys' focus (as far as the Appraisal lets the hero see, as the description
// does), a refusal said aloud when the gens do not reach, and the description, when open,
// following the node just bought. One press still buys, as it always did.
#include <array>
#include <cstdint>

#include "game/Codes.h"
#include "platform/Component.h"
#include "platform/UiObject.h"

struct Game;
class EvoScript;
class PlayerPoints;
class PlayerSkills;

class EvoHints : public platform::Component {
public:
    static constexpr float kRefusalTime = 2.5f;
    // The preview's strip, in the panel's units.
    static constexpr float kPreviewY = 375, kPreviewW = 1000, kPreviewH = 500;

    explicit EvoHints(Game& game);
    void Start() override;
    void Update() override;

    // Around a press on node n: before it runs, and after.
    void BeforePress(int n);
    void AfterPress(int n);
    void Preview(int n);
    void EndPreview();

    EvoScript* ES = nullptr;
    PlayerPoints* PP = nullptr;
    PlayerSkills* PS = nullptr;
    std::array<platform::UiObject*, evo::kNodes> Costs{};
    platform::UiObject* Refusal = nullptr;

private:
    Game& game_;
    bool offered_ = false;    // the pressed node could be bought
    bool described_ = false;  // the description was open before a preview
    bool previewing_ = false;
    platform::Rect boxRect_, textRect_;  // the description's own places, while previewing
    float refusal_ = 0;
};
