#pragma once

#include <string>
#include <vector>

#include "core/Level.h"
#include "devtools/panel/DebugTab.h"

namespace Vessa::UI {

/// The acting rows of the board, laid out as on the screen: a line for each column, its front on the left.
class DebugBoardGrid : public Component {
public:
    /// The column and the row.
    Event<int, int> boardCellClickListeners;

    void SetData(const std::vector<Core::Level::Column>& columns, int floorAction);
};

/// The tab for the board: a click on a cell puts the chosen monster there, or deletes one.
class DebugMonstersContent : public DebugTab {
public:
    DebugMonstersContent();

private:
    void Refresh() override;
    Routine OnBoardCellClicked(int i, int j);

    DebugBoardGrid& _grid;
    std::string _selectedMonsterName;
};

}  // namespace Vessa::UI
