#include "shell/Tutorial.h"

Tutorial::Tutorial(Game& game) : game_(game) {}

// The pages and the panel come later.
void Tutorial::ShowTutorial() {}
