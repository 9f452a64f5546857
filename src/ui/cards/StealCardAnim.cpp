/*
 * Starts the flight at the monster's cell, or logs an error and starts at Vessa if there is none.
 */
#include "ui/cards/StealCardAnim.h"

#include "engine/core/Log.h"

namespace Vessa::UI {

Vec2 StealCardAnim::GetBasePos() const {
    if (const auto cell = CellPosition(monsterCoords)) return *cell;
    Log::Error("board cell not found : {}", monsterCoords.ToString());
    return RewardCardPackAnim::GetBasePos();
}

}  // namespace Vessa::UI
