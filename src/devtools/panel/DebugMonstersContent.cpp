/*
 * Places and deletes monsters on the live board. The grid turns the level's columns into clickable
 * cells and reports the column and row of a click. The tab runs each click as a routine on the
 * floor, because a placed monster has to wait for its renderer. Either way the board then moves
 * its monsters forward, and the grid is built again from the level.
 */
#include "devtools/panel/DebugMonstersContent.h"

#include "core/InPlay.h"
#include "core/ObjectPooler.h"
#include "devtools/ToolWidgets.h"
#include "flow/Game.h"
#include "render/board/BoardRenderer.h"
#include "render/board/MonsterRendererContainer.h"
#include "render/monsters/MonsterRenderer.h"

namespace Vessa::UI {
namespace {

using namespace Core;
using namespace Tools;

constexpr Vec2 LARGEST_CELL{150, 64};

}  // namespace

void DebugBoardGrid::SetData(const std::vector<Level::Column>& columns, int floorAction) {
    node.DestroyChildren();
    // Cells shrink until the acting rows fit across and the columns fit down, up to the largest
    // size. A node of 600 by 400 with 5 rows and 8 columns gives cells of 120 by 50. A count of 0
    // is taken as 1, which avoids a division by zero.
    const Vec2 cell =
        glm::min(LARGEST_CELL, node.size / glm::max(Vec2(floorAction, columns.size()), Vec2(1)));
    for (int i = 0; const Level::Column& column : columns) {
        // A column shorter than the acting rows gets only as many cells as it has entries. A null
        // entry still gets a cell, without a name.
        for (int j = 0; j < std::min(floorAction, static_cast<int>(column.size())); ++j) {
            const MonsterPtr& monster = column[static_cast<std::size_t>(j)];
            Button& slot = AddSlot(node, fmt::format("{}, {}", i, j), monster ? monster->name : "", cell,
                                   [this, i, j] { boardCellClickListeners(i, j); });
            // Rows run across and columns down: with cells of 120 by 50, column 2, row 3 lies at
            // 360, 100.
            Put(slot.node, cell.x * static_cast<float>(j), cell.y * static_cast<float>(i));
        }
        ++i;
    }
}

DebugMonstersContent::DebugMonstersContent()
    : DebugTab(Need::turn), _grid(body.AddChild("board").Add<DebugBoardGrid>()) {
    constexpr float LEFT = CATALOGUE_WIDTH + 2 * GAP;
    AddCatalogue(Content().GetMonsterNames(), _selectedMonsterName);
    Put(AddCaption(body, "Board (column, row)", {body.size.x - LEFT, CAPTION_HEIGHT}, true).node, LEFT, 0);
    Put(_grid.node.Sized(body.size - Vec2(LEFT, CAPTION_HEIGHT)), LEFT, CAPTION_HEIGHT);
    _grid.boardCellClickListeners.Add(
        [this](int i, int j) { Game::Instance->StartOnFloor(OnBoardCellClicked(i, j)); });
}

void DebugMonstersContent::Refresh() {
    _grid.SetData(CurrentLevel().columns, CurrentFloor().action);
}

Routine DebugMonstersContent::OnBoardCellClicked(int i, int j) {
    std::vector<Level::Column>& columns = CurrentLevel().columns;
    // The indexes date from the last refresh, so they are checked against the board as it is now.
    // A row equal to the column's size is let through, since an insert there appends.
    if (i >= std::ssize(columns) || j > std::ssize(columns[i])) co_return;

    if (_selectedMonsterName.empty()) {
        const auto* slot = BoardView().GetMonsterRendererContainer(i, j);
        if (slot && slot->monsterRenderer) slot->monsterRenderer->RemoveMonster();
    } else {
        const MonsterPtr monster =
            ObjectPooler::GetMonsterInstance(Content().monstersByName.At(_selectedMonsterName));
        columns[i].insert(columns[i].begin() + j, monster);
        const auto* slot = co_await BoardView().InstantiateMonsterRenderer(i, j, monster);
        // Gives the new node the monster's place in the column, so that the order of the nodes
        // follows the order of the level.
        slot->node.SetSiblingIndex(j);
    }
    BoardView().MonstersMoveForward();
    Refresh();
}

}  // namespace Vessa::UI
