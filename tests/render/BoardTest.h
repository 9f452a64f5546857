/*
 * Starts a run before each test and gives short access to the board, its cells, the monsters in
 * them and their views.
 */
#pragma once

#include "core/rules/MonsterUtil.h"
#include "render/board/BoardCell.h"
#include "render/board/BoardRenderer.h"
#include "render/monsters/MonsterRenderer.h"
#include "support/game/GameTest.h"

namespace Vessa::Testing {

/// A run on its first floor, for tests of what the board shows.
class BoardTest : public GameTest {
protected:
    void SetUp() override { StartRun(); }

    static Renderer::BoardRenderer& Board() { return *Views().boardRenderer; }
    static Renderer::BoardCell& Cell(Vector2I cell) {
        // The player's cell is kept apart from the monster cells, so it is valid here but not
        // meant for At or View.
        return cell == PLAYER_CELL ? *Board().playerCell : *Board().GetMonsterCell(cell.x, cell.y);
    }
    static const Core::MonsterPtr& At(Vector2I cell) {
        return Column(cell.x).at(static_cast<std::size_t>(cell.y));
    }
    // The cell must hold a monster that already has its view, since the result is dereferenced
    // unchecked.
    static Renderer::MonsterRenderer& View(Vector2I cell) {
        return *Core::MonsterUtil::GetRenderer(At(cell));
    }
};

}  // namespace Vessa::Testing
