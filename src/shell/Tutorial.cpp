#include "shell/Tutorial.h"

Tutorial::Tutorial(Game& game) : game(game) {}

// The pages and the panel come later.
void Tutorial::ShowTutorial() {}
