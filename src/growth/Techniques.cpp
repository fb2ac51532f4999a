#include "growth/Techniques.h"

// Learning parts and the techniques page come with the techniques issue.
Techniques::Techniques(Game& game) : game(game) {}
