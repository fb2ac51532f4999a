#include "items/ZloiScript.h"

ZloiScript::ZloiScript(Game& game) : game(game) {}

// The stock comes later, with the shop.
void ZloiScript::UpdateEvilShop() {}
