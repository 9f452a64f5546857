#pragma once

#include "content/Card.h"
#include "content/Items.h"

/// The powers that act at a fixed moment or adjust a number. The others are tested where they apply.
namespace Vessa::Core::PowerUtil {

/// Follows `PlayerController::AddActivePower`.
void OnPowerGained(const Power& power);

void HandleSwordFloorPower();
void ApplySwordRegenerationPower();
void HandlePotionFirePower(const Card& playedCard);
void HandleAutoPotionPower();

int HandleArmorPower(int damage);
int HandleShieldBlockPower(int damage);
int GetBombSelfDamage(const Card& card);

}  // namespace Vessa::Core::PowerUtil
