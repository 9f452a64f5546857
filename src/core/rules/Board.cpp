/*
 * Answers questions about the current level's cells and changes them together with their view. A
 * cell is a column `x` and a row `y` counted from the front, and it may be empty. Lookups go
 * through MonsterAt, which turns cells outside the board into null, so the neighbour rules need no
 * bounds checks of their own. Protection, stealing and damage bonuses are all read from the same
 * set of neighbours.
 */
#include "core/rules/Board.h"

#include <algorithm>

#include "core/InPlay.h"
#include "core/rules/MonsterKinds.h"
#include "core/rules/MonsterUtil.h"
#include "foundation/Collections.h"
#include "render/board/BoardRenderer.h"
#include "render/board/MonsterRendererContainer.h"
#include "turn/TurnController.h"

namespace Vessa::Core::GameUtil {
namespace {

constexpr int ROCK_PIECES = 4;

/// The monsters to the left, in front, to the right and, within the acting rows, behind.
std::vector<MonsterPtr> GetNeighbours(Vector2I coords) {
    std::vector<MonsterPtr> neighbours;
    // In the front row the step forward gives row -1, and at the edge a side step leaves the
    // board; MonsterAt returns null for both and they are dropped.
    for (const Vector2I step : {Vector2I{-1, 0}, Vector2I{0, -1}, Vector2I{1, 0}}) {
        Utility::AddIfNotNull(neighbours, MonsterAt(coords + step));
    }
    const Vector2I behind = coords + Vector2I{0, 1};
    if (behind.y < CurrentFloor().action) Utility::AddIfNotNull(neighbours, MonsterAt(behind));
    return neighbours;
}

bool HasNeighbour(Vector2I coords, bool (*test)(const Monster&)) {
    return std::ranges::any_of(GetNeighbours(coords),
                               [&](const MonsterPtr& monster) { return test(*monster); });
}

}  // namespace

bool AreMonsterCoords(Vector2I coords, bool allowBoardOnly) {
    const Columns& columns = CurrentLevel().columns;
    if (coords.x < 0 || coords.y < 0 || coords.x >= std::ssize(columns)) return false;
    // The acting rows count even where the column is shorter. A true result with `allowBoardOnly`
    // therefore does not mean the cell can be indexed, which is why MonsterAt passes false.
    return coords.y < (allowBoardOnly ? CurrentFloor().action : std::ssize(columns[coords.x]));
}

MonsterPtr MonsterAt(Vector2I coords) {
    return AreMonsterCoords(coords, false) ? CurrentLevel().columns[coords.x][coords.y] : nullptr;
}

Vector2I CellOf(const MonsterPtr& monster) {
    return monster ? CurrentLevel().FindMonsterPosition(monster) : NO_CELL;
}

std::vector<MonsterPtr> AllMonsters(int maxJ) {
    std::vector<MonsterPtr> monsters;
    for (const Level::Column& column : CurrentLevel().columns) {
        // Comparing with `!=` lets a negative `maxJ` mean no limit, where `<` would return nobody.
        // A `maxJ` of 2 gives rows 0 and 1, without their empty cells.
        for (int j = 0; j < std::ssize(column) && j != maxJ; ++j) Utility::AddIfNotNull(monsters, column[j]);
    }
    return monsters;
}

std::vector<MonsterPtr> FindMonsters(const std::vector<std::string>& names, const std::vector<int>& rows) {
    std::vector<MonsterPtr> found;
    for (int column = 0; column < std::ssize(CurrentLevel().columns); ++column) {
        // Within a column the result follows the order of `rows`, and a row listed twice yields
        // its monster twice.
        for (const int row : rows) {
            const MonsterPtr monster = MonsterAt({column, row});
            if (monster && Utility::Contains(names, monster->name)) found.push_back(monster);
        }
    }
    return found;
}

void DisableMonster(Vector2I coords, bool rendererToo) {
    if (!AreMonsterCoords(coords, false)) return;
    // The cell is emptied rather than erased, so the monsters behind keep their rows and other
    // coordinates stay valid.
    CurrentLevel().columns[coords.x][coords.y] = nullptr;
    if (rendererToo) BoardView().DisableMonster(coords);
}

void SwitchPositions(int col, int index1, int index2) {
    Level::Column& column = CurrentLevel().columns.at(col);
    // Both `at` calls run before the swap, so a bad index throws while board and view still agree.
    std::swap(column.at(index1), column.at(index2));
    BoardView().SwitchPositions(col, index1, index2);
}

bool IsProtectingMonster(const Monster& monster) {
    return monster.action == Monster::Action::protect && IsAlert(monster);
}

bool HasProtectingNeighbour(Vector2I coords) {
    const MonsterPtr monster = MonsterAt(coords);
    // A monster that protects is not protected itself, so two of them side by side do not cover
    // each other.
    return monster && monster->action != Monster::Action::protect &&
           HasNeighbour(coords, IsProtectingMonster);
}

bool IsAddStealMonster(const Monster& monster) {
    return monster.name == "batThief" && IsAlert(monster);
}

bool HasAddStealNeighbour(Vector2I coords) {
    return MonsterAt(coords) && HasNeighbour(coords, IsAddStealMonster);
}

int GetIncreasingDamageMonsterDamageMultiplier(const Monster& monster) {
    // 1 is the neutral factor, so callers can multiply without asking whether the monster counts.
    return monster.action == Monster::Action::increaseDamage && IsAlert(monster) ? monster.value : 1;
}

int GetIncreasingDamageNeighbourDamageMultiplier(Vector2I coords) {
    int multiplier = 1;
    for (const MonsterPtr& neighbour : GetNeighbours(coords)) {
        // Bonuses do not add up: neighbours with 2 and 3 give 3, not 5 or 6.
        multiplier = std::max(multiplier, GetIncreasingDamageMonsterDamageMultiplier(*neighbour));
    }
    return multiplier;
}

void SetSpritesSortingOrder(int i, int j, Node& object) {
    // Column 2 and row 3 give 2 * 100 - 3 = 197, so the orders of two columns stay apart while a
    // column has fewer than 100 rows.
    for (Graphic* graphic : object.GetAllInChildren<Graphic>(true))
        graphic->order = GetSpriteSortingOrder(i, j);
}

void StopBeforeJumpMonsters() {
    for (const MonsterPtr& monster : AllMonsters()) {
        if (monster->jump) MonsterUtil::SetBeforeJump(monster, false);
    }
}

void AddDeadRockAnim(Vector2I coords) {
    // This overload and the next only look up the container; without one there is no animation.
    if (auto* container = BoardView().GetMonsterRendererContainer(coords)) AddDeadRockAnim(*container);
}

void AddDeadRockAnim(const MonsterPtr& monster) {
    if (auto* container = MonsterUtil::GetRendererContainer(monster)) AddDeadRockAnim(*container);
}

void AddDeadRockAnim(Renderer::MonsterRendererContainer& container) {
    Turns().AddNumberedDeadSpritesAnim("wall_" + CurrentFloor().wall, ROCK_PIECES, container.node);
}

// The tween is taken by value, so the coroutine holds its own copy while suspended.
Routine WaitForTween(Tween tween) {
    co_await tween;
}

}  // namespace Vessa::Core::GameUtil
