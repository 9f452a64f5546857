#pragma once

#include "content/Monster.h"
#include "foundation/Vector2I.h"

/// How hard and how often monsters strike, and what the protagonist's shield makes of it.
namespace Vessa::Core::GameUtil {

/// The damage of one attack, with every multiplier applied.
int GetMonsterDamage(const Monster& monster, bool isArmorOrShieldBlockPowerApplicable);
int GetIncreaseDamageMultiplier(const Monster& monster, Vector2I monsterPos);
int GetMonsterAttackCount(const Monster& monster);
int GetMonsterJumpFrequency();

void ShieldBlocksDamage(int damage);
void ManageShieldFriend(int damage);

}  // namespace Vessa::Core::GameUtil
