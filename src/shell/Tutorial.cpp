#include "shell/Tutorial.h"

Tutorial::Tutorial(Game& game) : game(game) {}

// The pages and the panel come with the tutorial issue.
void Tutorial::ShowTutorial() {}
