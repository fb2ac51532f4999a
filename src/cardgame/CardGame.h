#pragma once
// The guardians' card game: at one life a guardian fight is settled by a game of three
// kinds of cards. The first three guardians play duels of several rounds; the fourth and
// the fifth play one round that leaves a curse, then let the hero pass.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/Codes.h"
#include "platform/Component.h"

struct Game;
struct SceneContext;
class EvoScript;
class PlayerActions;
class PlayerPoints;
class PlayerSkills;
class SaveSerial;
class Techniques;
class Tutorial;

namespace platform {
class UiObject;
}

class CardGame : public platform::Component {
public:
    explicit CardGame(SceneContext& c);
    // Takes the peers it keeps from the scene's context, once every one is added.
    void Connect(const SceneContext& c);

    // Labels the confirm button.
    void Awake() override;

    void StartCardGame();
    void ClearCardGame();
    void RefreshGameWindow();
    // Shows the hands and settles a decided game: a win descends, a loss ends the run.
    void UpdateCardGame();
    // Deals every card the guardian holds once, in a drawn order.
    void NewBossHand();
    void MyCardChoice(int C);
    // Plays the chosen card, or after a round moves on to the next one.
    void ConfirmChoice();
    void BossChoice();
    void ShowResult();
    void CheckResult();
    // The guardian is beaten: it stays beaten (the first four) and the hero goes down.
    void YouWin();
    void ShowDescription();

    // The cards the guardian holds: negative counts hold none.
    int32_t BossTotal() const;
    // The most cards a guardian's hand holds.
    static constexpr int32_t kMostCards = 1000;

    // References, supplied by the scene.
    ::EvoScript* EvoScript = nullptr;
    ::Tutorial* Tutorial = nullptr;
    PlayerActions* PA = nullptr;
    PlayerPoints* PP = nullptr;
    PlayerSkills* PS = nullptr;
    Techniques* Tech = nullptr;
    SaveSerial* SS = nullptr;

    // Pictures of the cards, by the numbers the guardians' rows give.
    std::string NoneSprite;
    std::array<std::string, 30> CardsImages{};
    std::array<std::string, 3> CardSprites{};

    // The panel, supplied by the scene.
    platform::UiObject* Panel = nullptr;
    std::array<platform::UiObject*, 3> MyCardsButtons{};
    std::array<platform::UiObject*, 3> MyCardsImg{};
    std::array<platform::UiObject*, 3> CardNameText{};
    std::array<platform::UiObject*, 3> MyCardsCountText{};
    platform::UiObject* MyChoiceImg = nullptr;
    platform::UiObject* BossChoiceImg = nullptr;
    // Face-down cards, enough for the most a guardian can hold.
    std::vector<platform::UiObject*> BossCards;
    platform::UiObject* CardGameDescription = nullptr;
    std::array<platform::UiObject*, guardian::kCount> AllDescriptions{};
    platform::UiObject* CardLogText = nullptr;
    platform::UiObject* ButtonText = nullptr;
    platform::UiObject* CurrentBossImage = nullptr;

    // 0 waiting for a card, 1 card chosen, 2 round shown (the button reads Next).
    int32_t ButtonAction = 0;
    std::array<int32_t, 3> BCC{};
    // The guardian's hand, a sequence of card kinds; it grows past nine places with the
    // coin game's bribes.
    std::vector<int32_t> BossHand = std::vector<int32_t>(9);
    std::array<int32_t, 3> MyCC{};
    int32_t MyChoice = 0;
    int32_t BossCardChoice = 0;
    // 0 undecided, 1 won, -1 lost.
    int32_t CardGameResult = 0;
    // The guardian played against, 1 to 5.
    int32_t CurrentBoss = 0;

private:
    void SlaveKingDeath(std::string& line);
    void CoinGoblinTreasure(std::string& line);
    void DollGirlNeedle(std::string& line);
    void FourthCurse(std::string& line);
    void FifthCurse(std::string& line);
    void Won();
    void Lost();

    Game& game_;
};
