#pragma once

#include <string>
#include <vector>

#include "core/Level.h"
#include "engine/animation/Tween.h"

namespace Vessa::Renderer {
class MonsterRendererContainer;
}

/// Cells, neighbours, and the edits that keep the board and its view in step.
namespace Vessa::Core::GameUtil {

using Columns = std::vector<Level::Column>;

inline constexpr int SORTING_ORDER_I_STEP = 100;
inline constexpr int SORTING_ORDER_J_STEP = 1;

constexpr bool ArePlayerCoords(Vector2I coords) {
    return coords.y < 0;
}
/// Whether the cell lies in the acting rows or, without `allowBoardOnly`, anywhere in its column.
bool AreMonsterCoords(Vector2I coords, bool allowBoardOnly);

/// Null for an empty cell and for one that does not exist.
MonsterPtr MonsterAt(Vector2I coords);
/// `NO_CELL` for a monster that has died or been replaced.
Vector2I CellOf(const MonsterPtr& monster);
inline bool IsOnBoard(const MonsterPtr& monster) {
    return CellOf(monster) != NO_CELL;
}
/// The monsters in the rows below `maxJ`, column by column and from the front back.
std::vector<MonsterPtr> AllMonsters(int maxJ = Level::ALL_ROWS);
std::vector<MonsterPtr> FindMonsters(const std::vector<std::string>& names, const std::vector<int>& rows);

/// Empties the cell. The column keeps its length until the monsters move forward.
void DisableMonster(Vector2I coords, bool rendererToo);
void SwitchPositions(int col, int index1, int index2);

bool IsProtectingMonster(const Monster& monster);
bool HasProtectingNeighbour(Vector2I coords);
bool IsAddStealMonster(const Monster& monster);
bool HasAddStealNeighbour(Vector2I coords);
int GetIncreasingDamageMonsterDamageMultiplier(const Monster& monster);
int GetIncreasingDamageNeighbourDamageMultiplier(Vector2I coords);

constexpr int GetSpriteSortingOrder(int i, int j) {
    return i * SORTING_ORDER_I_STEP - j * SORTING_ORDER_J_STEP;
}
constexpr int GetSpriteSortingOrder(Vector2I coords) {
    return GetSpriteSortingOrder(coords.x, coords.y);
}
/// Gives the cell's drawing order to the sprites and particles under `object`.
void SetSpritesSortingOrder(int i, int j, Node& object);

void StopBeforeJumpMonsters();

/// Chips fly off a wall or a cristal.
void AddDeadRockAnim(Vector2I coords);
void AddDeadRockAnim(const MonsterPtr& monster);
void AddDeadRockAnim(Renderer::MonsterRendererContainer& container);

Routine WaitForTween(Tween tween);

}  // namespace Vessa::Core::GameUtil
