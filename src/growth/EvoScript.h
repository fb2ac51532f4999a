#pragma once
// The evolution tree: 23 nodes bought with gens along one path of at most four purchases.
// Carries the purchases, the tree's buttons, its gens label and the description panel.
#include <array>
#include <cstdint>
#include <string>

#include "game/Codes.h"
#include "platform/Component.h"

struct Game;
struct SceneContext;
class PlayerPoints;
class PlayerSkills;
class PlayerActions;

namespace platform {
class UiObject;
}

class EvoScript : public platform::Component {
public:
    // A node's place in the tree: its price, the node greyed when it is bought, the node
    // then blocked and the nodes then offered (equal for one child, 0 for none).
    struct Node {
        int32_t cost, parent, sibling, child1, child2;
    };
    static const std::array<Node, evo::kNodes> kTree;

    explicit EvoScript(SceneContext& c);

    void Evo0();
    void Evo1();
    void Evo2();
    void Evo3();
    void Evo4();
    void Evo5();
    void Evo6();
    void Evo7();
    void Evo8();
    void Evo9();
    void Evo10();
    void Evo11();
    void Evo12();
    void Evo13();
    void Evo14();
    void Evo15();
    void Evo16();
    void Evo17();
    void Evo18();
    void Evo19();
    void Evo20();
    void Evo21();
    void Evo22();

    // Buys node n (1..22) when the gens are strictly above its price. The run save's replay
    // passes testGens false: a node stored as bought comes back whatever the gens.
    void BuyEvo(int32_t n, bool testGens = true);

    void NewEvoChanges(int Cost, const std::string& NewEvoName, int NewEvo, int OldEvo, int AEvo, int FEvo1, int FEvo2);
    void OpenEvo();
    // The tree as a run starts it: the body bought, its two children offered, the rest hidden.
    void ResetTree();
    void infoButt();

    // References, supplied by the scene.
    PlayerPoints* PP = nullptr;
    PlayerSkills* PS = nullptr;
    PlayerActions* PA = nullptr;
    std::array<platform::UiObject*, evo::kNodes> EvoButtons{};
    std::array<platform::UiObject*, evo::kNodes> EBText{};
    platform::UiObject* infoButton = nullptr;
    platform::UiObject* EvoDescription = nullptr;
    platform::UiObject* EDText = nullptr;
    platform::UiObject* GenToEvo = nullptr;

    // D(n): the description of node n.
    const std::string& Description(int32_t n) const;

private:
    void PlaceGenToEvo();

    Game& game_;
};
