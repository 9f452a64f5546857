#pragma once

#include <string>
#include <vector>

#include "engine/widgets/Layout.h"

namespace Vessa::UI {

class AbstractAbility;

/// The grid of Vessa's skills, memories, powers and sign, which unfolds with the side menu.
class AbilitiesList : public Component {
public:
    AbilitiesList();

    /// Rebuilds the grid, folded.
    void UpdateContent();
    void SetOpen(bool open);

    const std::vector<AbstractAbility*>& Items() const { return _items; }
    /// Cells in a row.
    int LineLength() const;
    /// How far above its cell item `i` lies while folded.
    float GetClosedY(int i, int lineLength) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void FitPlate();
    Node& CreateCell();
    void AddItem(AbstractAbility& item);
    void CreateCellAndItem(std::string imagePath, std::string text, bool enabled = true);
    static void OnMouseOverSkillInfo(const AbstractAbility& ability);

    /// Sets the cells off from the board behind them.
    Node& _plate;
    GridLayout& _grid;
    std::vector<AbstractAbility*> _items;
};

}  // namespace Vessa::UI
