#pragma once
// The card game panel of the game scene: the guardian's portrait and face-down cards, the
// two places where this round's cards lie, the round's log, the hero's three cards, the
// confirm button and the rules of each guardian's game; and the card game wired to it.
#include <span>

#include "scenes/Layout.h"

struct SceneContext;

// The hidden panel "CardGamePanel": the portrait "CardBossPortrait", the face-down cards
// "BossCard0".."BossCard17" (nine to a row), the places "MyChoiceImg" and "BossChoiceImg",
// the log "CardLogText", the card buttons "CardButton0".."CardButton2" (each with its
// picture "CardButton#Image", name "CardButton#Name" and count "CardButton#Count"), the
// confirm button "CardConfirm" (caption "CardConfirmText"), the rules button
// "CardRulesButton" and the rules panels "CardRules1".."CardRules5". The rules' labels are
// "CardRule0".."CardRule26", the rules button's caption among them, in the order the
// scene's start labels them.
std::span<const scenes::Row> CardGameLayout();

// Wires the card game to the panel built from CardGameLayout().
void WireCardGamePanel(SceneContext& c);
