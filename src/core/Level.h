#pragma once

#include <string_view>
#include <vector>

#include "content/Monster.h"
#include "foundation/Vector2I.h"

namespace Vessa::Core {

/// The board of the current floor.
///
/// Searches go column by column and from the front row back. `maxJ` limits them to the rows below it;
/// "on the board" means the rows that act, as opposed to those that wait behind. "Inactive" monsters
/// are the stunned and the petrified.
struct Level {
    /// Index 0 is the front row. A kill leaves a null cell until the monsters move forward.
    using Column = std::vector<MonsterPtr>;

    static constexpr int ALL_ROWS = -1;

    /// The cell of that very instance, or `NO_CELL`.
    Vector2I FindMonsterPosition(const Monster* monster) const;
    Vector2I FindMonsterPosition(const MonsterPtr& monster) const {
        return FindMonsterPosition(monster.get());
    }

    std::vector<MonsterPtr> FindMonsters(std::string_view name, int maxJ = ALL_ROWS) const;
    std::vector<MonsterPtr> FindAllDemons(int maxJ = ALL_ROWS) const;
    std::vector<MonsterPtr> FindMonstersWithAction(Monster::Action action, bool onlyOnBoard,
                                                   bool allowInactive) const;
    std::vector<MonsterPtr> FindMonstersWithFamily(Monster::Family family, bool allowInactive,
                                                   int maxJ = ALL_ROWS) const;
    std::vector<MonsterPtr> FindAliveBosses() const;
    /// Only those on the board.
    std::vector<MonsterPtr> FindFireDemons() const;
    std::vector<MonsterPtr> FindPetrifiedMonsters(bool onlyOnBoard) const;
    /// Unpetrified hoplites whose state is below `maxSpecificState`; -1 takes any state.
    std::vector<MonsterPtr> FindHoplites(int maxSpecificState, int maxJ = ALL_ROWS) const;

    /// The columns where something thrown can land at `row`: that cell exists, holds nothing of
    /// `family`, and has something in front of it.
    std::vector<int> FindColumnsWithoutMonster(Monster::Family family, int row) const;

    std::vector<Column> columns;

private:
    /// The current floor's number of acting rows.
    static int RowsOnBoard();
};

}  // namespace Vessa::Core
