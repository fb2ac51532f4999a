#include "items/ZloiScript.h"

ZloiScript::ZloiScript(Game& game) : game(game) {}

// The stock comes with the evil shop issue.
void ZloiScript::UpdateEvilShop() {}
