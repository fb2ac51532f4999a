#pragma once
// The game's sound effects by name; the drones under the floors are numbered by stage type
// (stage::). The sounds themselves are made in app/Synth.
namespace sfx {
inline constexpr int kStep = 0;
inline constexpr int kHit = 1;
inline constexpr int kWin = 2;
inline constexpr int kLoss = 3;
inline constexpr int kCoin = 4;
inline constexpr int kSkillStar = 5;
inline constexpr int kEvolution = 6;
inline constexpr int kDescent = 7;
inline constexpr int kCard = 8;
inline constexpr int kButton = 9;
inline constexpr int kEffects = 10;
}  // namespace sfx
