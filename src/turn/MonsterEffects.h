#pragma once

#include "content/Monster.h"
#include "engine/time/Task.h"

/// What monsters do, other than damage, at the moment their attack lands.
namespace Vessa::Core::MonsterEffects {

// To the protagonist's cards. Her shield stops the first two and her mirror turns them to her good.
void Poison(const MonsterPtr& monster);
void StealCardsFromDeck(const MonsterPtr& monster, int count);
void BurnCardFromHand();
void WetCardFromHand();
Routine TurnWetCardsIntoSadnessCards();

// To one of their own in the acting rows, chosen by chance.
void MonsterCreateArmors();
void MonsterIncreaseDamageAnvil();

}  // namespace Vessa::Core::MonsterEffects
