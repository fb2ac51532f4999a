#include "items/ZloiScript.h"

ZloiScript::ZloiScript(Game& game) : game_(game) {}

// The stock comes later, with the shop.
void ZloiScript::UpdateEvilShop() {}
