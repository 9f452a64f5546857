#pragma once

#include "content/Monster.h"

/// The groups of monsters that the rules tell apart.
namespace Vessa::Core::GameUtil {

inline constexpr int HYDRA_FULL_LIFE = 4;

/// Neither stunned nor petrified.
bool IsAlert(const Monster& monster);
bool IsCurseMonster(const Monster& monster);
bool IsHydra(const Monster& monster);
/// One that spends its turn regrowing.
bool IsWoundedHydra(const Monster& monster);
bool IsFireMonster(const Monster& monster);
/// The bombs that burning monsters leave, which scorch the cells behind them.
bool IsFireBomb(const Monster& monster);
/// A demon that still passes for a chest.
bool IsClosedDemonChest(const Monster& monster);
bool CanAddCrown(const Monster& monster);

}  // namespace Vessa::Core::GameUtil
