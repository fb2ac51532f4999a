// Encounters and rewards of the run controller.
#include "run/PlayerActions.h"

// Rewards come with the encounters issue.
void PlayerActions::BattleRewards(int) {}

// Item finds come with the encounters issue.
void PlayerActions::GetReward(int) {}

// Springs come with the encounters issue.
void PlayerActions::ASpring() {}

// Sanctuaries come with the encounters issue.
void PlayerActions::ASanctuary() {}

// Secret rooms come with the encounters issue.
void PlayerActions::ASRoom() {}

// Thoughts come with the encounters issue.
void PlayerActions::Thinkings() {}

// Sleep steps come with the encounters issue.
void PlayerActions::ASleep() {}
