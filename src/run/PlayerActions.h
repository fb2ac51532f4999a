#pragma once
// The run controller: the round timer and its walking steps, the way taken, fights,
// encounters, floors and the player log. The only one of the rules' components with a frame
// step; the screen's own views and motions have theirs.
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "platform/Component.h"

struct Game;
struct SceneContext;
class CardGame;
class Tutorial;
class ZloiScript;
class Resume;
class PlayerPoints;
class PlayerSkills;
class Techniques;
class Inventory;
class SaveSerial;

namespace platform {
class UiObject;
}

class PlayerActions : public platform::Component {
public:
    explicit PlayerActions(SceneContext& c);
    // Takes the peers it keeps from the scene's context, once every one is added.
    void Connect(const SceneContext& c);

    // The frame step: counts the round down, walks at every five-second mark, ends the round.
    void Update() override;

    // Run start and timer.
    void TimerEnd();
    void Walking();
    void GoForward(int aWay);
    void SetStageType();
    void UpdatePlayerLog(std::string Stroka);

    // Monsters and fights.
    void CurrentMonster();
    void MyCurrentPower();
    void NewMonster();
    void StartFight();
    void CurrentFight();
    void AFight();
    void EndFight();
    void BattleLoss();

    // Encounters and rewards.
    void BattleRewards(int Rew);
    void GetReward(int Rew);
    void ASpring();
    void ASanctuary();
    void ASRoom();
    void Thinkings();
    void ASleep();

    // Floors, guardians and death.
    void YouDied();
    // Runs at a death once it is counted, before the profile is written with it: what keeps
    // the run (the Hall of Fame) is on disk no later than the profile's new death count.
    std::function<void()> onDeath;
    void AGoDown();
    void BossCollision(int floor);
    void FrazaBossa(int Boss);

    // The stage type of the current floor (normal when the floor index lies outside the layout).
    int32_t StageTypeNow() const;

    // References, supplied by the scene.
    ::CardGame* CardGame = nullptr;
    ::Tutorial* Tutorial = nullptr;
    ZloiScript* ZS = nullptr;
    ::Resume* ResumeS = nullptr;
    PlayerPoints* PP = nullptr;
    PlayerSkills* PS = nullptr;
    Techniques* Tech = nullptr;
    ::Inventory* Inventory = nullptr;
    SaveSerial* SS = nullptr;

    // Interface objects, supplied by the scene.
    platform::UiObject* BGanim = nullptr;
    platform::UiObject* TimerBar = nullptr;  // child 0: fill picture, child 1: seconds label
    platform::UiObject* Resume = nullptr;    // the "Resume" button, not the way choice
    platform::UiObject* FightButton = nullptr;
    platform::UiObject* MPanel = nullptr;
    platform::UiObject* DPanel = nullptr;
    platform::UiObject* Text1 = nullptr;
    platform::UiObject* Text2 = nullptr;
    platform::UiObject* Text3 = nullptr;
    std::array<platform::UiObject*, 15> PlayerLog{};
    platform::UiObject* CFloor = nullptr;
    platform::UiObject* StageTypePanel = nullptr;
    platform::UiObject* EvilRew = nullptr;
    platform::UiObject* NewLevelBossInAction = nullptr;
    // The picture of the monster being fought; only shown, never saved.
    platform::UiObject* MonsterPicture = nullptr;
    std::array<std::string, 10> BossSprites;  // sprite ids of the guardians

    // Timer and way.
    float TimeLeft = 0;
    float Timer = 0;
    float TimeSpeed = 1;
    float SpeedTimer = 0;
    std::array<int32_t, 2> TAct{};
    int32_t MChance = 0;
    int32_t Way = 0;
    int32_t TheWay = 0;
    std::array<bool, 4> Sleep{};

    // Player log.
    int32_t LogLength = 0;
    // Lines logged since the scene started, for tools that follow the log; never saved.
    uint64_t LinesLogged = 0;
    // The run's rounds, fights and evil points earned for the Hall of Fame; the run file has
    // no place for them, the save keeps them beside it.
    int32_t Rounds = 0;
    int32_t FightsWon = 0;
    int32_t FightsLost = 0;
    float EvilEarned = 0;
    std::string str;

    // Fight state.
    int32_t BFight = 0;
    float Monster = 0;
    float MPower = 0;
    float PPower = 0;
    std::string CurrentMonsterName;
    float n = 0;
    int32_t RM = 0;
    float Blessing = 0;
    float Curse = 1;
    int32_t Boss4Curse = 0;
    int32_t Boss5Curse = 0;
    int32_t RLoot = 4;

    // Scratch values read back by later steps or stored with the run.
    float SSS = 0;
    int32_t RRR = 0;
    int32_t BR = 0;
    int32_t NNN = 0;

private:
    // Draws shared by fights and rewards; each gives the amount added.
    float KnowledgeGain(float x);
    float EvilPayment(float x);
    bool LootRoll();
    void MagnificentLoot();
    // Creates an item and logs lead + its type name + tail; a find the full inventory
    // refused is not announced.
    void Found(const std::string& lead, int id, const std::string& tail);

    Game& game_;
    std::array<std::string, 16> LogArray;
    float m = 0;  // title factor of a titled monster
    // The timer's text reads the whole seconds left: it is made again only when they change.
    double timerWhole_ = std::numeric_limits<double>::quiet_NaN();
    std::string timerText_;
};
