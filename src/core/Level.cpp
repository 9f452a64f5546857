/*
 * Answers questions about which monsters stand where on the board. The Find methods that return
 * monsters share one scan, Select, and differ in the condition and row limit they hand to it.
 * Their results are new vectors of shared pointers, so a caller may change the board while walking
 * through them. The two searches that return positions or column numbers walk the columns
 * themselves.
 */
#include "core/Level.h"

#include <algorithm>

#include "core/rules/MonsterKinds.h"

namespace Vessa::Core {
namespace {

// ALL_ROWS is tested by itself because j < -1 would reject every row. With maxJ 2, a column of
// four cells yields rows 0 and 1. Empty cells are skipped before the predicate runs, so predicates
// can take a reference.
template <class Predicate>
std::vector<MonsterPtr> Select(const Level& level, int maxJ, Predicate matches) {
    std::vector<MonsterPtr> found;
    for (const Level::Column& column : level.columns) {
        for (int j = 0; j < std::ssize(column) && (maxJ == Level::ALL_ROWS || j < maxJ); ++j) {
            if (column[j] && matches(*column[j])) found.push_back(column[j]);
        }
    }
    return found;
}

}  // namespace

// Compares addresses, so a second monster of the same name is not mistaken for this one.
Vector2I Level::FindMonsterPosition(const Monster* monster) const {
    for (int i = 0; i < std::ssize(columns); ++i) {
        for (int j = 0; j < std::ssize(columns[i]); ++j) {
            if (columns[i][j].get() == monster) return {i, j};
        }
    }
    return NO_CELL;
}

std::vector<MonsterPtr> Level::FindMonsters(std::string_view name, int maxJ) const {
    return Select(*this, maxJ, [&](const Monster& monster) { return monster.name == name; });
}

std::vector<MonsterPtr> Level::FindAllDemons(int maxJ) const {
    return Select(*this, maxJ, [](const Monster& monster) { return monster.demon; });
}

std::vector<MonsterPtr> Level::FindMonstersWithAction(Monster::Action action, bool onlyOnBoard,
                                                      bool allowInactive) const {
    return Select(*this, onlyOnBoard ? RowsOnBoard() : ALL_ROWS, [&](const Monster& monster) {
        return monster.action == action && (allowInactive || GameUtil::IsAlert(monster));
    });
}

std::vector<MonsterPtr> Level::FindMonstersWithFamily(Monster::Family family, bool allowInactive,
                                                      int maxJ) const {
    return Select(*this, maxJ, [&](const Monster& monster) {
        return monster.family == family && (allowInactive || GameUtil::IsAlert(monster));
    });
}

// A boss whose life has run out may still be in its cell, hence the test of life.
std::vector<MonsterPtr> Level::FindAliveBosses() const {
    return Select(*this, ALL_ROWS, [](const Monster& monster) { return monster.boss && monster.life > 0; });
}

std::vector<MonsterPtr> Level::FindFireDemons() const {
    return Select(*this, RowsOnBoard(), GameUtil::IsFireMonster);
}

std::vector<MonsterPtr> Level::FindPetrifiedMonsters(bool onlyOnBoard) const {
    return Select(*this, onlyOnBoard ? RowsOnBoard() : ALL_ROWS,
                  [](const Monster& monster) { return monster.petrified; });
}

// The limit is exclusive: with 2, state 1 passes and state 2 does not.
std::vector<MonsterPtr> Level::FindHoplites(int maxSpecificState, int maxJ) const {
    return Select(*this, maxJ, [&](const Monster& monster) {
        return monster.family == Monster::Family::hoplite && !monster.petrified &&
               (maxSpecificState == -1 || monster.specificState < maxSpecificState);
    });
}

// Row 0 is refused since nothing can stand in front of it, and the upper bound keeps column[row]
// valid in short columns. For row 2, a column of empty, monster, empty qualifies; for row 1 it
// does not, as cell 0 is empty. A target cell held by another family still qualifies.
std::vector<int> Level::FindColumnsWithoutMonster(Monster::Family family, int row) const {
    std::vector<int> found;
    for (int i = 0; i < std::ssize(columns); ++i) {
        const Column& column = columns[i];
        if (row < 1 || row >= std::ssize(column)) continue;
        const bool taken = column[row] && column[row]->family == family;
        const bool sheltered = std::any_of(column.begin(), column.begin() + row,
                                           [](const MonsterPtr& cell) { return cell != nullptr; });
        if (sheltered && !taken) found.push_back(i);
    }
    return found;
}

}  // namespace Vessa::Core
