#pragma once
// The game's codes by name. The records store them as plain int32; these names are for
// the code that reads and writes them.
#include <cstdint>

// Way codes of PlayerActions::TheWay and of the way buttons (Resume::BInt1..3).
namespace way {
inline constexpr int32_t kGoAhead = 1;
inline constexpr int32_t kSanctuary = 2;
inline constexpr int32_t kSpring = 3;
inline constexpr int32_t kLair = 4;
inline constexpr int32_t kCave = 5;
inline constexpr int32_t kSecretRoom = 6;
inline constexpr int32_t kGoDown = 7;
// The last way of a round; ways 1 to 7 are offered, chests and sleep are not.
inline constexpr int32_t kLastRound = kGoDown;
// The three chests of a secret room.
inline constexpr int32_t kFirstChest = 8;
inline constexpr int32_t kLastChest = 10;
inline constexpr int32_t kSleep = 15;
}  // namespace way

// Stage types of the profile's floors (ProfileState::StageType).
namespace stage {
inline constexpr int32_t kNormal = 0;
inline constexpr int32_t kDespair = 1;
inline constexpr int32_t kDeath = 2;
inline constexpr int32_t kSanctuary = 3;
inline constexpr int32_t kWater = 4;
inline constexpr int32_t kCommanders = 5;
inline constexpr int32_t kMushroom = 6;
inline constexpr int32_t kEmpty = 7;
inline constexpr int32_t kEvolution = 8;
inline constexpr int32_t kKnowledge = 9;
inline constexpr int32_t kEvil = 10;
inline constexpr int32_t kTypes = 11;
}  // namespace stage

// The five floor guardians, numbered 1 to 5.
namespace guardian {
inline constexpr int32_t kCount = 5;
inline constexpr int32_t kFirst = 1;
inline constexpr int32_t kSecond = 2;  // the coin game
inline constexpr int32_t kThird = 3;   // the doll game
// Guardians 1 to 3 stay beaten once the profile's BossDied[g - 1] is set; the fourth and
// fifth bar the way in every run until that run's curse is set.
inline constexpr int32_t kLastStaysBeaten = 3;
inline constexpr int32_t kFourth = 4;
inline constexpr int32_t kFifth = 5;
// The floor index the hero leaves when guardian g bars the way: 8, 18, 28, 38, 48.
constexpr int32_t Floor(int32_t g) { return 10 * g - 2; }
// The guardian barring the way down from floor index d; 0 for any other floor.
constexpr int32_t Of(int32_t d) { return d >= 0 && d % 10 == 8 && d / 10 < kCount ? d / 10 + 1 : 0; }
}  // namespace guardian

// Fight states of PlayerActions::BFight.
namespace fight {
inline constexpr int32_t kOrdinary = 0;  // or no fight
inline constexpr int32_t kTitledNext = 1;
inline constexpr int32_t kTitled = 2;
// Guardian g's fight: 10, 20, 30, 40, 50.
constexpr int32_t Guardian(int32_t g) { return 10 * g; }
constexpr bool IsGuardian(int32_t state) {
    return state % 10 == 0 && state / 10 >= 1 && state / 10 <= guardian::kCount;
}
// The guardian of a guardian fight, 1 to 5.
constexpr int32_t GuardianOf(int32_t state) { return state / 10; }
}  // namespace fight

// What PlayerActions::BattleRewards hands out; the chests are their way codes.
namespace reward {
inline constexpr int32_t kFind = 1;  // a find by the way
inline constexpr int32_t kVictory = 2;
inline constexpr int32_t kTitledVictory = 4;
inline constexpr int32_t kMagnificentChest = way::kFirstChest;
inline constexpr int32_t kOrdinaryChest = 9;
inline constexpr int32_t kAwfulChest = way::kLastChest;
}  // namespace reward

// The kinds of find of PlayerActions::GetReward.
namespace loot {
inline constexpr int32_t kBookOrTablets = 1;
inline constexpr int32_t kFood = 2;
inline constexpr int32_t kEquipment = 3;
inline constexpr int32_t kNote = 4;
}  // namespace loot

// The first 31 item ids by name, by kind; ranges include both ends. What each id is, and
// how many there are, is the catalogue's (items/ItemRows.h).
namespace item {
inline constexpr int32_t kFirstBook = 0;
inline constexpr int32_t kLastSkillBook = 8;
inline constexpr int32_t kSurvivalBook = 9;
inline constexpr int32_t kLastBook = kSurvivalBook;
inline constexpr int32_t kFirstFood = 10;
inline constexpr int32_t kFirstMushroom = 10;  // the delicious one
inline constexpr int32_t kEvilMushroom = 11;
inline constexpr int32_t kLastMushroom = 12;  // the luminous one
inline constexpr int32_t kScarySkull = 13;
inline constexpr int32_t kLarva = 14;
inline constexpr int32_t kBloodClot = 15;
inline constexpr int32_t kFroggy = 16;
inline constexpr int32_t kLastFood = 16;
inline constexpr int32_t kFirstTrash = 17;
inline constexpr int32_t kLastTrash = 23;
// Nice stuff, each piece with an equipment slot of its own (slots 10 to 14).
inline constexpr int32_t kFirstNiceStuff = 24;
inline constexpr int32_t kSword = kFirstNiceStuff;
inline constexpr int32_t kHat = 25;
inline constexpr int32_t kCloak = 26;
inline constexpr int32_t kPanties = 27;
inline constexpr int32_t kSlippers = 28;
inline constexpr int32_t kLastNiceStuff = kSlippers;
inline constexpr int32_t kNote = 29;
inline constexpr int32_t kAbilityTablet = 30;
}  // namespace item

// Item types, given by the catalogue's rows (UIItem::ItemType).
namespace itemtype {
inline constexpr int32_t kBook = 0;
inline constexpr int32_t kFood = 1;
inline constexpr int32_t kTrash = 2;
inline constexpr int32_t kNiceStuff = 3;
inline constexpr int32_t kNote = 4;
inline constexpr int32_t kAbilityTablet = 5;
}  // namespace itemtype

// Evolution nodes of PlayerPoints::TreeEvo, by the name each gives the hero.
namespace evo {
inline constexpr int32_t kStartingBody = 0;
inline constexpr int32_t kFragile = 1;
inline constexpr int32_t kWeak = 2;
inline constexpr int32_t kMighty = 3;
inline constexpr int32_t kTough = 4;
inline constexpr int32_t kSturdy = 5;
inline constexpr int32_t kObservant = 6;
inline constexpr int32_t kDominant = 7;
inline constexpr int32_t kCursed = 8;
inline constexpr int32_t kSurvivalist = 9;
inline constexpr int32_t kTerrifying = 10;
inline constexpr int32_t kMajestic = 11;
inline constexpr int32_t kWandering = 12;
inline constexpr int32_t kGourmet = 13;
inline constexpr int32_t kEquipped = 14;
inline constexpr int32_t kTyrant = 15;
inline constexpr int32_t kFallen = 16;
inline constexpr int32_t kTitan = 17;
inline constexpr int32_t kSlacker = 18;
inline constexpr int32_t kOfDeath = 19;
inline constexpr int32_t kUndying = 20;
inline constexpr int32_t kOmnivorous = 21;
inline constexpr int32_t kIngenious = 22;
inline constexpr int32_t kNodes = 23;
}  // namespace evo

// Techniques by index into Techniques::Abilities and MyTec.
namespace technique {
inline constexpr int32_t kSwordMastery = 0;
inline constexpr int32_t kDragonSteps = 1;
inline constexpr int32_t kEyesOfTheAbyss = 2;
inline constexpr int32_t kUnbreakableFoundation = 3;
inline constexpr int32_t kAbsolutePower = 4;
inline constexpr int32_t kDevilsGrin = 5;
inline constexpr int32_t kSelfControl = 6;
inline constexpr int32_t kConstantVigilance = 7;
inline constexpr int32_t kImmortalSoul = 8;
inline constexpr int32_t kRoyalWill = 9;
inline constexpr int32_t kCount = 10;
}  // namespace technique

// Personality skills by index (PlayerSkills::Skill).
namespace skill {
inline constexpr int32_t kAppraisal = 0;
inline constexpr int32_t kIntuition = 1;
inline constexpr int32_t kIntelligence = 2;
inline constexpr int32_t kGreed = 3;
inline constexpr int32_t kVileness = 4;
inline constexpr int32_t kGrudge = 5;
inline constexpr int32_t kCowardice = 6;
inline constexpr int32_t kInsanity = 7;
inline constexpr int32_t kObsession = 8;
inline constexpr int32_t kVanity = 9;
inline constexpr int32_t kCount = 10;
}  // namespace skill

// The fifth guardian's curses the hero carries on (PlayerActions::Boss5Curse); 0 for none.
namespace curse {
inline constexpr int32_t kFlesh = 1;
}  // namespace curse

// The kinds of offer of the evil shop (ZloiScript::EvilItemType), in the order of their names
// in the shop's texts.
namespace offer {
inline constexpr int32_t kBook = 0;
inline constexpr int32_t kFood = 1;
inline constexpr int32_t kOutfit = 2;
inline constexpr int32_t kSleep = 3;
inline constexpr int32_t kSpeed = 4;
inline constexpr int32_t kRetreat = 5;
inline constexpr int32_t kNewWays = 6;
inline constexpr int32_t kKinds = 7;
}  // namespace offer

// The profile's page counter (ProfileState::Tutorial) that starts each chapter of the guide;
// the chapter's pages follow on from it.
namespace tutorial {
inline constexpr int32_t kStart = 0;
inline constexpr int32_t kFight = 10;
inline constexpr int32_t kLose = 20;
inline constexpr int32_t kLastLife = 30;
inline constexpr int32_t kDied = 40;
inline constexpr int32_t kItemDrop = 50;
inline constexpr int32_t kNewStage = 60;
inline constexpr int32_t kLevelBoss = 70;
inline constexpr int32_t kCardGame = 80;
}  // namespace tutorial
