#pragma once
// The run's save: every save point copies the scene into one SaveData record, writes it
// to MySaveData.dat and then the profile; the game scene's start rebuilds the run from it.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Component.h"

struct Game;
struct SceneContext;
class CardGame;
class PlayerPoints;
class PlayerSkills;
class PlayerActions;
class Techniques;
class Tutorial;
class ZloiScript;
class Inventory;
class Resume;
class NewGame;
class EvoScript;
namespace records {
enum class Restore;
}

// The stored run, in file order. Arrays the components own have the components' lengths.
struct SaveData {
    int32_t LPoints = 0;
    float Gens = 0;
    float Exp = 0;
    float StageLevel = 0;
    float StageMultiplier = 0;
    float StageExpMultiplier = 0;
    float StageGenMultiplier = 0;
    float PlayerPower = 0;
    float EquipPower = 0;
    float SwordPower = 0;
    float DSteps = 0;
    std::array<int32_t, 23> TreeEvo{};
    std::array<int32_t, 15> ItemId{};
    std::array<int32_t, 15> SlotId{};
    int32_t LastNewItem = 0;
    int32_t ItemCount = 0;
    std::array<float, 15> ItemPower{};
    std::array<int32_t, 10> Skills{};
    std::array<float, 3> EPrice{};  // never filled
    bool Rew = false;               // never filled
    std::array<bool, 3> RButtons{};
    // Strings another writer may leave null: they stay null until the game writes a text there.
    std::array<std::optional<std::string>, 3> SButtons{"", "", ""};
    int32_t WCount = 0;
    std::array<int32_t, 3> BInt{};
    bool FightButton = false;
    int32_t BFight = 0;
    bool ResumeButton = false;
    std::array<int32_t, 2> ECave{};  // written, never read back
    float Blessing = 0;
    float Curse = 0;
    float OFactor = 0;
    float MadFactor = 0;
    float GFactor = 0;
    std::optional<std::string> CurrentMonsterName = std::string();
    float MPower = 0;
    float PPower = 0;  // recomputed by the load
    float n = 0;       // never filled
    bool SControl = false;
    std::array<int32_t, 10> Abilities{};
    std::array<std::array<bool, 5>, 10> MyTec{};
    int32_t TheWay = 0;
    bool TimerBar = false;
    float Timer = 0;
    float TimeLeft = 0;
    int32_t MChance = 0;
    std::array<int32_t, 2> TAct{};
    float TimeSpeed = 0;
    float SpeedTimer = 0;
    std::array<bool, 4> Sleep{};
    std::array<std::optional<std::string>, 9> EvilItemNames{"", "", "", "", "", "", "", "", ""};
    std::array<int32_t, 9> EvilItemType{};
    std::array<float, 9> EvilItemPrices{};
    std::array<float, 9> EvilItemValues{};
    std::array<bool, 9> EvilItemActive{};
    std::array<std::optional<std::string>, 9> EvilItemText{"", "", "", "", "", "", "", "", ""};
    bool CardGameActive = false;
    int32_t CurrentBoss = 0;
    std::array<int32_t, 3> BCC{};
    std::vector<int32_t> BossHand = std::vector<int32_t>(9);  // nine places at least
    std::array<int32_t, 3> MyCC{};
    int32_t CardGameResult = 0;
    int32_t Boss4Curse = 0;
    int32_t Boss5Curse = 0;
    std::array<float, 10> Boss5MonstersMods{};
    bool FirstStartTutorial = false;
    bool FirstFightTutorial = false;
    bool FirstLoseTutorial = false;
    bool FirstLastLifeTutorial = false;
    bool FirstDiedTutorial = false;
    bool FirstItemDropTutorial = false;
    bool FirstNewStageTutorial = false;
    bool FirstLevelBossTutorial = false;
    bool FirstCardGameTutorial = false;
};

class SaveSerial : public platform::Component {
public:
    explicit SaveSerial(SceneContext& c);
    // Takes the peers it keeps from the scene's context, once every one is added.
    void Connect(const SceneContext& c);

    void SaveGame();
    void LoadGame();
    // No run to restore: the new run of NewGame.
    void StartNewGame();
    // Deletes the run save.
    void ResetData();

    static constexpr const char* kFileName = "MySaveData.dat";
    // Beside the run file, written and deleted with it: the evolution power and the life
    // maximum, which the fifth guardian's flesh curse leaves and the run file cannot hold.
    static constexpr const char* kKeptFileName = "MySaveData.evo";
    // Beside the run file too: the run's rounds, fights and evil earned for its record, with
    // the death number and floor it was written at, so that it is only read with its own run.
    static constexpr const char* kTallyFileName = "MySaveData.tally";

    // References, supplied by the scene.
    ::CardGame* CardGame = nullptr;
    PlayerPoints* PP = nullptr;
    PlayerSkills* PS = nullptr;
    PlayerActions* PA = nullptr;
    Techniques* Tech = nullptr;
    ::Tutorial* Tutorial = nullptr;
    ZloiScript* ZS = nullptr;
    ::Inventory* Inventory = nullptr;
    ::Resume* Resume = nullptr;
    NewGame* NG = nullptr;
    ::EvoScript* ES = nullptr;

    SaveData data;   // filled by every save
    SaveData LData;  // read by the last load

    int32_t RRR = 0;  // number of starting food items, drawn by the new run

private:
    void SaveInventory();
    // Reads the run file into LData; false when it is not there or cannot be read as a run.
    bool ReadRun();
    // Hands the rows of one step of the load from LData to their owners' fields.
    void LoadRows(records::Restore when);
    void LoadInventory();
    void LoadSkills();
    void LoadEvo();
    void LoadActionButtons();
    void LoadShop();
    void LoadCardGame();
    // After the flesh curse, puts back what the companion file kept, when it can be read.
    void LoadKept();
    // Puts back the run's figures when the file beside holds them for this run; else from 0.
    void LoadTally();

    Game& game_;
    // The run file could not be read nor kept aside: it is not written over.
    bool keepUnreadableFile_ = false;
    // What this scene last wrote to the file beside the run: EPower's bits and LMax.
    std::optional<std::pair<uint32_t, int32_t>> keptWritten_;
    std::optional<std::array<uint32_t, 6>> tallyWritten_;
    // The record this scene last handed over, and the run file's changes just after.
    std::shared_ptr<SaveData> handedOver_;
    uint64_t handedOverAt_ = 0;
};
