#pragma once
// The game scene's small motions: the objects they add and their wiring.
struct Game;

namespace platform {
class Scene;
class UiObject;
}  // namespace platform

// Builds the lives' sockets "LifeSocket1".."LifeSocket3" into the top bar, the foe's hit
// picture "MonsterHit" and the descent's shade "DescentShade" into the dungeon view, and
// adds the motion components wired to them and to the scene's objects below `root`. The
// fight button's press shows the blow before the fight is settled.
void WireMotions(platform::Scene& scene, Game& game, platform::UiObject& root);
