/*
 * Switches a tab between its controls and a notice as the game starts or stops meeting its need.
 * The active flag of `body` doubles as the memory of the last answer, so `Update` acts only on a
 * change.
 */
#include "devtools/panel/DebugTab.h"

#include "devtools/ToolWidgets.h"
#include "devtools/panel/ListPanel.h"

namespace Vessa::UI {

DebugTab::DebugTab(Need need)
    : body(node.AddChild("body").Sized(node.size).Hidden()),
      _need(need),
      _notice(AddText(node, "notice", {.color = Theme::FADED_UMBER})) {
    _notice.text = Explain(need);
}

void DebugTab::OnEnable() {
    // Refreshes even if the need was met all along, since the game may have changed while the tab
    // was out of view.
    ShowControls(IsMet(_need));
}

void DebugTab::Update() {
    if (const bool met = IsMet(_need); met != body.ActiveSelf()) ShowControls(met);
}

void DebugTab::ShowControls(bool shown) {
    body.SetActive(shown);
    _notice.node.SetActive(!shown);
    if (shown) Refresh();
}

void DebugTab::AddCatalogue(std::vector<std::string> names, std::string& choice) {
    // "Delete" takes index 0, so an index from the list fits `names` without an offset: 1 is the
    // first real name.
    names.insert(names.begin(), "Delete");
    Node& lines = Tools::AddGrid(body, "catalogue", {CATALOGUE_WIDTH, body.size.y}, 3, 26);
    Tools::Put(Tools::FrameOf(lines), 0, 0);
    auto& list = lines.Add<ListPanel>();
    list.SetData(names);
    // The listener owns the names but only refers to `choice`, which must therefore live as long
    // as the list. The names can be moved here because `SetData` has already used them.
    list.selectionChangeListeners.Add([names = std::move(names), &choice](int index) {
        choice = index > 0 ? names[static_cast<std::size_t>(index)] : "";
    });
    // Selects "Delete" by the same path as a click, which needs both the lines and the listener to
    // be in place.
    list.OnItemClick(lines.Child(0).Get<ListPanelItem>());
}

}  // namespace Vessa::UI
