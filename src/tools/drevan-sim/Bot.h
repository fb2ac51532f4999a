#pragma once
// A plain player for the simulator. It looks at the screen and the inventory and acts only
// through presses and drags. Its policy, first that applies:
// - wear a stronger piece of an equipment slot's own kind;
// - eat every book, note and ability tablet at once;
// - throw away a scary skull once it heals, a Froggy while three lives are shown, and the
//   weakest trash when the bag is full; appraise every piece of equipment once;
// - eat food for its gens while two lives or more are shown, the healing food (Froggy,
//   luminous mushroom) only while fewer than three are, the scary skull never;
// - buy the next star of the first skill it can afford, in the order Intelligence,
//   Vileness, Grudge, Greed, Intuition, Vanity, Cowardice, Appraisal (never Insanity or
//   Obsession, whose power is a gamble);
// - buy the next node of the power path (nodes 1, 3, 7, 15) as soon as its gens suffice;
// - in the evil shop, each offer of a stock once: a retreat from an ordinary fight on the
//   last life; new ways when only one is offered, for at most a fifth of the evil points;
//   sleep between rounds on the last life, for at most 30 %; a book, food or an outfit
//   while the bag has room, for at most 30 %; a speed of 2 or more, for at most 10 %;
// - at cards, without looking at the guardian's hand: the first guardians get the
//   lowest-numbered card the bot holds, the third the Girl, the fourth its mildest curse
//   (Disease), the fifth Play dead; then Confirm and Next (with devJumps, the second
//   guardian gets a goblin);
// - press the fight button, take one of the shown ways at random, press Resume;
// - with devJumps, while a round runs short of the next guardian it has not met: the
//   developer shortcuts fill gens and knowledge (once a run) and jump to that guardian.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/Random.h"
#include "tools/drevan-sim/Driver.h"

struct Game;
class UIItem;
class PlayerActions;
class PlayerPoints;
class PlayerSkills;
class Techniques;
class Inventory;
class CardGame;
class ZloiScript;

struct RunResult {
    uint64_t seed = 0;
    int32_t floor = 1;
    int32_t rounds = 0;
    int32_t fightsWon = 0;
    int32_t fightsLost = 0;
    std::string end;
    // The hero as the run left it.
    int32_t evolution = 0;  // the current evolution node
    std::array<int32_t, 10> skills{};
    std::array<int32_t, 10> techniques{};
    int32_t eaten = 0;
    int32_t saves = 0;       // writes of the run file
    float deepestPower = 0;  // the highest fight power the hero reached
    float evilSpent = 0;
    std::array<int32_t, 7> shopBought{};  // by offer kind
    // Each guardian's game played: the guardian 1..5 and "won", "lost" or "curse-<n>".
    std::vector<std::pair<int32_t, std::string>> guardians;
    int32_t failedSaves = 0;  // writes of the game's files that failed during the run
    // What ended a death: the monster's name, "guardian <n>", "card game", "poisoned spring",
    // "chest trap", "poisoned food", else "other"; for any other end, the end itself.
    std::string cause;
    std::string evolutionName;  // the hero's evolution as the fight reports name it
    float evilEarned = 0;       // evil points the run paid into the profile
    // The presses of fights against monsters on one floor, with both sides' powers summed.
    struct FloorFights {
        int32_t floor = 0;
        int32_t presses = 0;
        double heroPower = 0;
        double monsterPower = 0;
    };
    std::vector<FloorFights> fights;  // by floor, deepest last
};

class Bot {
public:
    // `trace` receives each line the run writes (player log, debug log, saves); may be empty.
    using Trace = std::function<void(const std::string& kind, const std::string& text, int32_t round)>;

    Bot(Game& game, Driver& driver, Trace trace) : game_(game), driver_(driver), trace_(std::move(trace)) {}

    // After every save of the run file: leave the game scene, start the menu and the game
    // again from the files, as a relaunch would, and compare what the restored run writes
    // with what was saved. A difference ends the run as "restore-mismatch".
    bool reloadAtSaves = false;
    // The members the load does not bring back: the power is worked out anew, the scene's
    // start sets the insanity factor to 1, and the two scratch values of ECave are never read.
    static constexpr const char* kRecomputedOnLoad[] = {"PPower", "MadFactor", "ECave"};
    // The game has the developer shortcuts (Game::dev), and the bot jumps through the five
    // guardians with them, so that a run reaches the deep floors.
    bool devJumps = false;

    // Plays one run from the menu to its end and back to the menu. `choices_` draws the
    // bot's own choices, never the game's.
    RunResult Play(uint64_t seed, int32_t maxRounds);

private:
    void Frame();
    // The lines the log gained since the last look; traced.
    std::vector<std::string> NewLogLines();
    void TraceDebugAndSaves();
    // Wears a stronger item or eats something; gives whether it acted.
    bool TendInventory();
    static bool WorthEating(const UIItem& item, int32_t lives);
    // Buys a star or an evolution node through their screens; gives whether it pressed.
    bool Grow();
    // Buys an offer of the evil shop when the policy wants it; gives whether it pressed.
    bool Shop();
    // Notes both sides' powers of the fight about to be pressed.
    void NoteFight(float hero, float monster);
    // Plays the guardian's card game while its panel is shown; gives whether it pressed.
    bool PlayCards();
    // The developer shortcuts' jump to the next guardian, when one is due; gives whether it pressed.
    bool Jump();
    // Opens a panel by its button, presses `what` in it, closes it again.
    bool PressIn(const char* open, const std::string& what, const char* close);
    // The screen's fingerprint is taken before the first press of a step: a step that
    // presses nothing changes nothing, and most steps only let time pass.
    void Press(platform::UiObject& object);
    void Drag(platform::UiObject& item, platform::UiObject& target);
    uint64_t Fingerprint();
    int32_t LivesShown();
    // What the hero is now: its node, grades, levels and power, into the result.
    void LookAtTheHero();
    void Abandon();
    // Counts the run file's writes; with reloadAtSaves, restores after each and compares.
    // Gives false when the restored run differs from the saved one.
    bool CheckRunFile();
    // The current scene's component of that type; null when it has none.
    template <class T>
    T* Find();
    // The current scene's items.
    const std::vector<UIItem*>& Items();

    Game& game_;
    Driver& driver_;
    Trace trace_;
    platform::SeededRandom choices_{1};
    RunResult result_;
    uint64_t logSeen_ = 0;  // the game's count of logged lines at the last look
    // What the trace last saw of each game file: its hash (0: absent) and members.
    struct SeenFile {
        uint64_t hash = 0;
        std::vector<std::string> members;
    };
    SeenFile files_[2];
    std::unordered_set<int64_t> triedWear_;  // item number * 256 + the slot
    std::unordered_set<int32_t> triedDrop_;  // (container number * 100 + item id) * 3 + the drop target
    bool cardGameSettled_ = false;
    std::optional<uint64_t> before_;          // the screen before this step's first press
    uint64_t runFileChangedAt_ = UINT64_MAX;  // the run file's changes at the last look
    // What Find and Items found in the scene, until it is left: a scene's components are
    // all made as it is built.
    std::tuple<PlayerActions*, PlayerPoints*, PlayerSkills*, Techniques*, Inventory*, CardGame*, ZloiScript*> parts_{};
    std::vector<UIItem*> items_;
    std::vector<UIItem*> carried_;  // TendInventory's look into the bag
    uint64_t foundAt_ = UINT64_MAX;
    std::unordered_set<int32_t> triedGrow_;  // skill * 10 + grade, or 100 + node
    std::string cause_;                      // what the step just taken, or the walk before it, would have died of
    int32_t jumpedTo_ = 0;                   // the guardian the last jump of the run went to
};
