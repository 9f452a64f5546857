#pragma once

#include "content/Card.h"
#include "content/Monster.h"

/// Makes the copies of cards and monsters that are played with, as the sign, the game mode and the
/// run's powers would have them. Despite the name, none is ever reused.
namespace Vessa::Core::ObjectPooler {

MonsterPtr GetMonsterInstance(const Monster& definition);
CardPtr GetCardInstance(const Card& definition);

}  // namespace Vessa::Core::ObjectPooler
