#pragma once
// The five guardians as data, one row each: where it stands, its pictures, its cards and the
// game it plays. The card game, the developer jumps and the simulator's bot read the rows;
// the outcome of each pair of cards stays with the game's own code in CardGame.
#include <array>
#include <cstdint>

#include "game/Codes.h"
#include "game/TextIds.h"

// The game a guardian plays: the table of outcomes per pair of cards, the test that
// decides it and, for the last two, the curse it leaves.
enum class CardRules { kSlaveKingDeath, kCoinGoblinTreasure, kDollGirlNeedle, kFourthCurse, kFifthCurse };

// How a guardian picks its card.
enum class BossPick { kLastOfHand, kMirror, kDrawn };

struct GuardianRow {
    int32_t floor;       // the floor index it bars the way down from
    const char* sprite;  // in fights and over the card game
    int cards;           // the first of its three card pictures, card-<cards>
    int faces;           // the first of its own face-up pictures; -1 for the hero's
    // Its cards' names in CardGameText, and the counts both sides start with.
    std::array<int, 3> names;
    std::array<int32_t, 3> counts;
    CardRules rules;
    BossPick pick;
    bool marksBeaten;  // a win sets the profile's BossDied
    bool shortJump;    // the developer jump lands without the floor label
    // The card the simulator's bot plays, and plays when it jumps to go deep.
    int botCard, botCardOnJumps;
};

namespace guardians {
// clang-format off
inline constexpr GuardianRow kRows[guardian::kCount] = {
    // floor sprite  cards faces names
    //     counts     rules                           pick                  stays  short  bot
    {8,  "boss-1", 0,  -1, {text::kSlave, text::kKing, text::kDeath},
        {3, 1, 1}, CardRules::kSlaveKingDeath,     BossPick::kLastOfHand, true,  false, 0, 0},
    {18, "boss-2", 3,  -1, {text::kCoin, text::kGoblin, text::kTreasure},
        {6, 2, 1}, CardRules::kCoinGoblinTreasure, BossPick::kLastOfHand, true,  false, 0, 1},
    {28, "boss-3", 6,  -1, {text::kDoll, text::kGirl, text::kThreadNeedle},
        {5, 1, 1}, CardRules::kDollGirlNeedle,     BossPick::kDrawn,      true,  false, 1, 1},
    {38, "boss-4", 9,  -1, {text::kDisease, text::kDegradation, text::kPsychosis},
        {1, 1, 1}, CardRules::kFourthCurse,        BossPick::kMirror,     true,  true,  0, 0},
    {48, "boss-5", 12, 15, {text::kFightToDeath, text::kTryToEscape, text::kPlayDead},
        {1, 1, 1}, CardRules::kFifthCurse,         BossPick::kDrawn,      false, true,  2, 2},
};
// clang-format on

// The run meets guardian g on the floor guardian::Of names.
static_assert([] {
    for (int32_t g = guardian::kFirst; g <= guardian::kCount; ++g)
        if (guardian::Of(kRows[g - 1].floor) != g) return false;
    return true;
}());

// Guardian g's row, g from 1; a number out of range, as a hostile save may hold, reads the
// nearest row rather than memory past the table.
constexpr const GuardianRow& Row(int32_t g) {
    return kRows[g < guardian::kFirst ? 0 : g > guardian::kCount ? guardian::kCount - 1 : g - 1];
}
}  // namespace guardians
