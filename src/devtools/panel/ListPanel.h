#pragma once

#include <string>
#include <vector>

#include "engine/widgets/Controls.h"

namespace Vessa::UI {

/// One line of a `ListPanel`, named after its label.
class ListPanelItem : public Component {
public:
    explicit ListPanelItem(int index);

    Event<ListPanelItem*> clickListeners;

    int Index() const { return _index; }
    bool Selected() const { return !_button.interactable; }
    void SetSelected(bool selected);

private:
    Image& _highlight;
    Button& _button;
    int _index;
};

/// A list of names of which one may be selected. It belongs on the node that `Tools::AddGrid` returns.
class ListPanel : public Component {
public:
    /// The index of the line; -1 for none.
    Event<int> selectionChangeListeners;

    /// Leaves nothing selected, and raises no event.
    void SetData(const std::vector<std::string>& itemNames);
    void OnItemClick(ListPanelItem* item);

private:
    ListPanelItem* _selectedItem = nullptr;
};

}  // namespace Vessa::UI
