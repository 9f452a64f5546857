/*
 * Reorders the monsters inside the columns of a floor under construction, with row 0 as the front.
 * The steps work in place and expect a monster in each cell, since their tests dereference without
 * a check. Later steps override earlier ones: a front monster is picked first, then bosses are
 * moved back, and mouths and hoplites are settled once exits and walls are in.
 */
#include <algorithm>

#include "core/InPlay.h"
#include "core/generation/Steps.h"
#include "foundation/Collections.h"

namespace Vessa::Core::FloorGeneration {
namespace {

using Family = Monster::Family;

constexpr int WIDEST_MIRRORED_FLOOR = 4;

template <class Test>
std::vector<int> FindRows(const Level::Column& column, Test test) {
    std::vector<int> rows;
    for (int row = 0; row < std::ssize(column); ++row) {
        if (test(*column[row])) rows.push_back(row);
    }
    return rows;
}

template <class Test>
void MoveMonsterToFirstRankIfFound(Level::Column& column, Test test) {
    const auto rows = FindRows(column, test);
    if (!rows.empty()) Utility::MoveToFront(column, rows.front());
}

/// Mouths never start in the acting rows while someone behind can take their place.
void HoldMouthsBack(Level::Column& column, int actingRows) {
    const auto canStandIn = [](const MonsterPtr& monster) {
        return !Utility::IsAnyOf(monster->family, Family::mouth, Family::wall, Family::bonus, Family::stairs,
                                 Family::trap);
    };
    if (std::ssize(column) <= actingRows) return;
    for (int row = 0; row < actingRows; ++row) {
        if (column[row]->family != Family::mouth) continue;
        // A mouth swapped behind the acting rows is no candidate itself, so the next search cannot
        // bring it forward again.
        const auto standIn = std::find_if(column.begin() + actingRows, column.end(), canStandIn);
        if (standIn != column.end()) std::swap(column[row], *standIn);
    }
}

}  // namespace

void ShuffleColumns(Columns& columns) {
    for (Level::Column& column : columns) Utility::Shuffle(column);
}

void RandomExchangeColumns(Columns& columns) {
    if (columns.size() < 2 || std::ssize(columns) > WIDEST_MIRRORED_FLOOR) return;
    if (Random::Range(0, 2) == 1) std::ranges::reverse(columns);
}

void PlaceElligibleMonsterInFront(Columns& columns) {
    for (Level::Column& column : columns) {
        auto rows = FindRows(column, [](const Monster& m) { return !m.notInFront && !m.boss; });
        if (rows.empty()) {
            // The fallback may pick a boss or a `notInFront` monster; PlaceBosses runs afterwards
            // and moves bosses back again. If nothing matches here either, the column stays as it
            // is.
            rows = FindRows(column,
                            [](const Monster& m) { return m.family != Family::trap && m.name != "oneeye"; });
        }
        if (!rows.empty()) Utility::MoveToFront(column, Utility::PickRandom(rows));
    }
}

void PlaceBosses(Columns& columns, const Floor& floor) {
    if (floor.dontMoveBosses) return;
    for (Level::Column& column : columns) {
        // For example boss, a, b is partitioned into a, b, boss and then rotated into a, boss, b.
        // Without the check, `bosses - 1` would step before the start of a column that is empty or
        // holds nothing but bosses.
        const auto bosses = std::stable_partition(column.begin(), column.end(),
                                                  [](const MonsterPtr& monster) { return !monster->boss; });
        // One monster stays behind them.
        if (bosses != column.begin()) std::rotate(bosses - 1, bosses, column.end());
    }
}

void PlaceDemonsInFront(Columns& columns) {
    for (Level::Column& column : columns) {
        // Stairs and walls are already in the column by now; a stable partition keeps their order
        // behind the demons.
        std::ranges::stable_partition(column, [](const MonsterPtr& monster) { return monster->demon; });
    }
}

void HandleSpecialMonsterPositions(Columns& columns, const Floor& floor) {
    const bool pickupLesson = CurrentRun().tutorialActive && floor.name == "2";
    for (Level::Column& column : columns) {
        if (pickupLesson) {
            MoveMonsterToFirstRankIfFound(column, [](const Monster& m) { return m.name == "chest"; });
            // Done second, so that a coin ends up ahead of a chest in the same column.
            MoveMonsterToFirstRankIfFound(column, [](const Monster& m) { return m.family == Family::coin; });
        }
        HoldMouthsBack(column, floor.action);
    }
}

// A hoplite can only be hurt after those of lower rank, so the lowest ranks have to come first.
void ReorderHoplites(Columns& columns) {
    std::size_t depth = 0;
    for (const Level::Column& column : columns) depth = std::max(depth, column.size());

    // Pointers into the columns, front row first; they stay valid because nothing is inserted or
    // erased before the write-back.
    std::vector<MonsterPtr*> cells;
    std::vector<MonsterPtr> hoplites;
    for (std::size_t row = 0; row < depth; ++row) {
        for (Level::Column& column : columns) {
            if (row >= column.size() || column[row]->family != Family::hoplite) continue;
            cells.push_back(&column[row]);
            hoplites.push_back(column[row]);
        }
    }
    // States 3 and 1 in the front row with a 2 behind become 1 and 2 with the 3 behind. Cells of
    // other families are not touched.
    std::ranges::stable_sort(hoplites, {}, &Monster::specificState);
    for (std::size_t i = 0; i < cells.size(); ++i) *cells[i] = hoplites[i];
}

}  // namespace Vessa::Core::FloorGeneration
