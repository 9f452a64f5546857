/*
 * Shows a list of names with one line selected at most. A clicked line hands itself to the panel,
 * which unmarks the old line, marks the new one and announces its index.
 */
#include "devtools/panel/ListPanel.h"

#include "devtools/ToolWidgets.h"

namespace Vessa::UI {

ListPanelItem::ListPanelItem(int index)
    : _highlight(node.Add<Image>(CLEAR)),
      _button(node.AddChild("button").Stretched().Add<Button>([this] { clickListeners(this); })),
      _index(index) {
    Tools::AddCaption(node, node.name, node.size - Vec2(Tools::GAP, 0)).wrap = false;
}

void ListPanelItem::SetSelected(bool selected) {
    // The selected line cannot be clicked again, and `Selected` reads this same flag.
    _button.interactable = !selected;
    _highlight.color = selected ? Theme::OCHRE : CLEAR;
}

void ListPanel::SetData(const std::vector<std::string>& itemNames) {
    // Forgotten before the lines are destroyed, or the next click would unmark a line that is
    // gone.
    _selectedItem = nullptr;
    node.DestroyChildren();
    for (int index = 0; const std::string& name : itemNames) {
        auto& item = node.AddChild(name).Sized(Tools::CellSize(node)).Add<ListPanelItem>(index++);
        item.clickListeners.Add([this](ListPanelItem* clicked) { OnItemClick(clicked); });
    }
}

void ListPanel::OnItemClick(ListPanelItem* item) {
    if (_selectedItem) _selectedItem->SetSelected(false);
    _selectedItem = item;
    if (item) item->SetSelected(true);
    // A null item clears the selection and is announced as -1.
    selectionChangeListeners(item ? item->Index() : -1);
}

}  // namespace Vessa::UI
