#include "growth/Techniques.h"

// Learning parts and the techniques page come later.
Techniques::Techniques(Game& game) : game_(game) {}

// Not built yet: the techniques work fills it.
void Techniques::ReadAbilityBook() {}
