/*
 * Builds a folded bar of buttons in the bottom right corner and, as hidden children of the same
 * node, the tools those buttons open. The constructor makes the tools first, because an entry
 * keeps a reference to the node it toggles. A tool is shown or hidden by its active flag and stays
 * in the tree in between. Three of the panels are also handed to LevelRenderer, whose instance
 * must therefore exist before the menu is built.
 */
#include "devtools/DevMenu.h"

#include "devtools/ToolWidgets.h"
#include "devtools/music/MusicTestScreen.h"
#include "devtools/overlays/Overlays.h"
#include "devtools/panel/DebugCardsContent.h"
#include "devtools/panel/DebugLayer.h"
#include "devtools/saves/DebugSavePanels.h"
#include "flow/RunLifecycle.h"
#include "render/LevelRenderer.h"

namespace Vessa::UI {
namespace {

constexpr float CORNER_SIZE = 30;
constexpr float ENTRY_WIDTH = 116;

}  // namespace

DevMenu::DevMenu() : _bar(AddPanel(node, "bar", {1, Tools::ROW_HEIGHT + 12}, PanelStyle::darkInset)) {
    _bar.Anchored(Anchor::bottomRight).At(-CORNER_SIZE - Tools::GAP, 2).Hidden().Add<HitArea>();
    _bar.Add<RowLayout>(LayoutStyle{.spacing = Vec2(4), .padding = {Tools::GAP, 0}, .fitContent = true});

    // Not made by AddModal, so opening a window from the bar leaves the overlays as they are.
    Node& overlays = node.AddChild("overlays").Stretched().Hidden();
    BuildOverlays(overlays);
    Renderer::LevelRenderer& views = *Renderer::LevelRenderer::Instance;
    views.debugLayer = &AddModal("debugPanel").Add<DebugLayer>();
    views.debugSavePanel = &AddModal("savePanel").Add<DebugSavePanel>();
    views.debugLoadPanel = &AddModal("loadPanel").Add<DebugLoadPanel>();
    Node& music = AddModal("musicTest").Add<MusicTestScreen>().node;

    AddEntry("Panel", views.debugLayer->node);
    AddEntry("Save", views.debugSavePanel->node);
    AddEntry("Load", views.debugLoadPanel->node);
    AddEntry("Overlays", overlays);
    AddEntry("Music", music);
    _bar.AddChild("giveCard").Sized(ENTRY_WIDTH, Tools::ROW_HEIGHT).Add<DebugGiveCard>();
    // The bar was made before the tools, which would otherwise cover it and keep its entries from
    // being clicked while a window is open.
    _bar.BringToFront();

    const auto fold = [this] { _bar.SetActive(!_bar.ActiveSelf()); };
    Node& corner = AddIconButton(node, "ui_edit", fold, ButtonStyle::secondary, CORNER_SIZE).node;
    corner.Anchored(Anchor::bottomRight).At(-2, 2).name = "corner";
}

Node& DevMenu::AddModal(std::string name) {
    Node& modal = node.AddChild(std::move(name)).Stretched().Hidden();
    AddBackdrop(modal, Theme::VEIL.WithAlpha(0.3f));
    return *_modals.emplace_back(&modal);
}

void DevMenu::AddEntry(std::string label, Node& tool) {
    Tools::AddAction(_bar, std::move(label), ENTRY_WIDTH, [this, &tool] {
        // Read before the loop, which may hide this very tool. Read afterwards, it would turn the
        // click that should close a window into one that opens it again.
        const bool show = !tool.ActiveSelf();
        for (Node* modal : _modals) modal->SetActive(false);
        tool.SetActive(show);
    });
}

void BuildDevTools(Node& scene) {
    if (Core::GameUtil::IsDebug()) AddCanvas(scene, "devTools", Theme::Order::DEBUG_TOOLS).Add<DevMenu>();
}

}  // namespace Vessa::UI
