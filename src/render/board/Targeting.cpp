/*
 * Turns a card's range and the aimed cell into the list of cells to hit. An aim at Vessa's own
 * cell is answered at once. For a cell of the board, one Pattern is built on the current floor,
 * the range picks one of its methods, and the gathered list is returned. Board cells pass through
 * Add, which drops empty cells and those the card spares; Vessa's cell and an arrow aimed at the
 * front row are appended directly.
 */
#include "render/board/Targeting.h"

#include "content/Constants.h"
#include "core/rules/Board.h"
#include "flow/Game.h"
#include "foundation/Collections.h"

namespace Vessa::Renderer {

using namespace Core;

namespace {

/// Collects the cells of one range pattern, leaving out those that the card cannot hit.
struct Pattern {
    void Add(Vector2I cell) {
        // A cell at or past floor.action counts as empty without a lookup, so the arms of a cross
        // may overshoot the far end.
        const MonsterPtr monster = cell.y < floor.action ? GameUtil::MonsterAt(cell) : nullptr;
        if (!monster) return;
        // With dontHitStuff set, monsters whose action is stuff are left out, except that the card
        // "words" still hits traps.
        const bool spared = card.dontHitStuff && monster->action == Monster::Action::stuff &&
                            !(card.name == "words" && monster->family == Monster::Family::trap);
        if (!spared) cells.push_back(cell);
    }

    template <class Test>
    void AddWhere(Test test) {
        // x is the outer loop, so a pattern over several lanes finishes one lane from the front
        // before it starts the next: (0,0), (0,1), then (1,0).
        for (int i = 0; i < floor.size; ++i) {
            for (int j = 0; j < floor.action; ++j) {
                if (test(Vector2I{i, j})) Add({i, j});
            }
        }
    }

    /// An arm that reaches past the front row hits Vessa.
    void AddCross(Vector2I center, int size) {
        // With size 2 around (3,1), d = -2 gives y = -1 and so hits Vessa, while d = -1 still
        // lands on the front row at (3,0). A longer arm does not list her twice.
        for (int d = -size; d <= size; ++d) {
            Add({center.x + d, center.y});
            // The centre was added just above as part of the horizontal arm; the vertical arm
            // would list it a second time.
            if (d == 0) continue;
            if (center.y + d >= 0) {
                Add({center.x, center.y + d});
            } else if (!Utility::Contains(cells, PLAYER_CELL)) {
                cells.push_back(PLAYER_CELL);
            }
        }
    }

    /// Each of a hydra's necks counts as a creature of its own.
    void AddFamily(Vector2I aim) {
        const MonsterPtr aimed = GameUtil::MonsterAt(aim);
        if (!aimed) return;
        if (aimed->name == "hydra" || aimed->name == "hydraRed") return Add(aim);
        AddWhere([&](Vector2I cell) {
            const MonsterPtr monster = GameUtil::MonsterAt(cell);
            return monster && monster->family == aimed->family;
        });
    }

    /// Arrows fan out only behind the front row, over the lanes that end at the aimed one.
    void AddArrows(Vector2I aim, int amount) {
        if (aim.y == 0) return cells.push_back(aim);
        // Three arrows aimed at x = 4 start at 2 and try lanes 2, 3 and 4.
        const int first = std::max(0, aim.x - amount + 1);
        for (int i = first; i < first + amount; ++i) Add({i, aim.y});
    }

    void AddTolvar(Vector2I aim) {
        const MonsterPtr aimed = GameUtil::MonsterAt(aim);
        if (aimed && aimed->family == Monster::Family::tolvar) Add(aim);
    }

    const Card& card;
    const Floor& floor;
    std::vector<Vector2I> cells = {};
};

}  // namespace

std::vector<Vector2I> FindTargetedCells(const Card& card, Vector2I aim) {
    using Range = Card::Range;
    if (aim == PLAYER_CELL) {
        // An empty result means that the card has no effect on Vessa.
        if (card.row == Card::Row::both || card.range == Range::self) return {PLAYER_CELL};
        return {};
    }

    Pattern pattern{card, *Game::Instance->run->CurrentFloor()};
    switch (card.range) {
        case Range::single: pattern.Add(aim); break;
        case Range::row: pattern.AddWhere([&](Vector2I c) { return c.y == aim.y; }); break;
        case Range::column: pattern.AddWhere([&](Vector2I c) { return c.x == aim.x; }); break;
        case Range::column2: pattern.AddWhere([&](Vector2I c) { return c.x == aim.x && c.y < 2; }); break;
        case Range::all: pattern.AddWhere([](Vector2I) { return true; }); break;
        case Range::damier:
            // Picks the squares of one colour on a chequerboard: an aim at (2,1) has an odd sum,
            // so (0,1) and (1,0) match and (1,1) does not.
            pattern.AddWhere([&](Vector2I c) { return (c.x + c.y) % 2 == (aim.x + aim.y) % 2; });
            break;
        case Range::cross: pattern.AddCross(aim, Constants::Instance->SMALL_CROSS_SIZE); break;
        case Range::crossBig: pattern.AddCross(aim, Constants::Instance->BIG_CROSS_SIZE); break;
        case Range::sameName: pattern.AddFamily(aim); break;
        // Vessa's own cell has been dealt with above, so here a self card is aimed at the board
        // and hits nothing but a tolvar.
        case Range::self: pattern.AddTolvar(aim); break;
        case Range::arrowDouble: pattern.AddArrows(aim, 2); break;
        case Range::arrowTriple: pattern.AddArrows(aim, 3); break;
        case Range::none: break;
    }
    return pattern.cells;
}

}  // namespace Vessa::Renderer
