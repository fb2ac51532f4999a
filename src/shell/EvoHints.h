#pragma once
// What the evolution tree tells before it sells: each offered node's price on the tree, its
// effect while it is held (as far as the Appraisal lets the hero see, as the description
// does), a refusal said aloud when the gens do not reach, and the description, when open,
// following the node just bought. One press still buys, as it always did.
#include <array>
#include <cstdint>

#include "platform/Component.h"
#include "run/Codes.h"

struct Game;
class EvoScript;
class PlayerPoints;
class PlayerSkills;

namespace platform {
class UiObject;
}

class EvoHints : public platform::Component {
public:
    static constexpr float kRefusalTime = 2.5f;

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
    float refusal_ = 0;
};
