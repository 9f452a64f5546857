#pragma once

#include "content/Monster.h"
#include "foundation/Vector2I.h"

/// How hard and how often monsters strike, and what the protagonist's shield makes of it.
namespace Vessa::Core::GameUtil {

/// The price of the companion "tactic", who lets the player play every card of the hand.
inline constexpr int TACTIC_DAMAGE_FACTOR = 9;

/// The damage of one attack, with every multiplier applied.
int GetMonsterDamage(const Monster& monster, bool isArmorOrShieldBlockPowerApplicable);
int GetIncreaseDamageMultiplier(const Monster& monster, Vector2I monsterPos);
bool CanHaveDamageIncreased(const Monster& monster);
int GetMonsterAttackCount(const Monster& monster);
int GetMonsterJumpFrequency();

void ShieldBlocksDamage(int damage);
void ManageShieldFriend(int damage);

}  // namespace Vessa::Core::GameUtil
