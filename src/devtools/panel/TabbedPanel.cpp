/*
 * Shows one page at a time under a row of tabs. `AddTab` makes a hidden page and the tab bound to
 * it, and returns the page for the caller to fill. A clicked tab hands itself to the panel, which
 * deselects the previous one, hiding its page, before it selects the new one.
 */
#include "devtools/panel/TabbedPanel.h"

#include "devtools/ToolWidgets.h"
#include "engine/assets/Assets.h"

namespace Vessa::UI {
namespace {

constexpr Vec2 TAB_SIZE{128, 40};
constexpr float RULE_THICKNESS = 3;

}  // namespace

// The button has a node of its own, or the shown tab would be dimmed with it.
TabItem::TabItem(TabbedPanel& tabbedPanel, Node& content)
    : _plate(AddPicture(node, "ui_tab", node.size)),
      _button(node.AddChild("button").Stretched().Add<Button>(
          [this, &tabbedPanel] { tabbedPanel.OnTabItemClicked(this); })),
      _tabContent(content) {
    Tools::AddCaption(node, node.name, node.size - Vec2(16, 8), true).alignment = Anchor::center;
}

void TabItem::SetSelected(bool selected) {
    // The shown tab cannot be clicked again until another takes its place.
    _button.interactable = !selected;
    _plate.sprite = Assets::Get<Sprite>(selected ? "ui_tab_selected" : "ui_tab");
    _tabContent.SetActive(selected);
}

TabbedPanel::TabbedPanel()
    : _tabs(node.AddChild("tabs").Anchored(Anchor::top).Sized(node.size.x, TAB_SIZE.y)),
      _page(node.AddChild("page").Anchored(Anchor::bottom).Sized(node.size - Vec2(0, TAB_SIZE.y + 14))) {
    _tabs.Add<RowLayout>(LayoutStyle{.spacing = Vec2(2), .alignment = Anchor::left});
    // The page is 40 + 14 = 54 shorter than the panel, and the rule lies in the gap of 14 under
    // the tabs.
    Tools::Put(node.AddChild("rule").Sized(node.size.x, RULE_THICKNESS), 0, TAB_SIZE.y)
        .Add<Image>(Theme::UMBER);
}

Node& TabbedPanel::AddTab(std::string label) {
    // The label is copied for the page here and moved only on the next line, so the order of the
    // two matters.
    Node& content = _page.AddChild(label).Sized(_page.size).Hidden();
    auto& item = _tabs.AddChild(std::move(label)).Sized(TAB_SIZE).Add<TabItem>(*this, content);
    // Later tabs leave the default as it is.
    if (!_defaultItem) _defaultItem = &item;
    return content;
}

void TabbedPanel::OnTabItemClicked(TabItem* tabItem) {
    if (_selectedTabItem) _selectedTabItem->SetSelected(false);
    _selectedTabItem = tabItem;
    // Null leaves no tab selected and no page shown.
    if (tabItem) tabItem->SetSelected(true);
}

}  // namespace Vessa::UI
