#pragma once

#include <string>

#include "engine/widgets/Controls.h"

namespace Vessa::UI {

class TabbedPanel;

/// The button of one tab, which cannot be pressed while its content is shown.
class TabItem : public Component {
public:
    TabItem(TabbedPanel& tabbedPanel, Node& content);

    bool Selected() const { return !_button.interactable; }
    void SetSelected(bool selected);

private:
    Image& _plate;
    Button& _button;
    Node& _tabContent;
};

/// A row of tabs above a page, which shows the content of one of them at a time: at first, the first's.
class TabbedPanel : public Component {
public:
    TabbedPanel();

    /// Returns the tab's content, as large as the page and hidden.
    Node& AddTab(std::string label);
    void OnTabItemClicked(TabItem* tabItem);

    void OnStart() override { OnTabItemClicked(_defaultItem); }

private:
    Node& _tabs;
    Node& _page;
    TabItem* _defaultItem = nullptr;
    TabItem* _selectedTabItem = nullptr;
};

}  // namespace Vessa::UI
