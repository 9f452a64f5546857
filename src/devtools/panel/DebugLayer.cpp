/*
 * Assembles the debug window from one content component for each tab, and updates the game's views
 * when the layer is disabled. Each `AddTab` returns a page, and the content added to it builds its
 * own controls there.
 */
#include "devtools/panel/DebugLayer.h"

#include "core/PlayerCardsController.h"
#include "devtools/ToolWidgets.h"
#include "devtools/panel/DebugCardsContent.h"
#include "devtools/panel/DebugMonstersContent.h"
#include "devtools/panel/DebugSkillsContent.h"
#include "devtools/panel/DebugToggleTabs.h"
#include "devtools/panel/DebugVessaContent.h"
#include "devtools/panel/TabbedPanel.h"
#include "render/LevelRenderer.h"
#include "ui/hud/AbilitiesList.h"

namespace Vessa::UI {

DebugLayer::DebugLayer() {
    auto& panel = Tools::AddWindow(node, "Debug panel", {1100, 520}).Add<TabbedPanel>();
    // The first tab added becomes the panel's default, so the order of these calls matters beyond
    // the look of the row.
    panel.AddTab("Vessa").Add<DebugVessaContent>();
    panel.AddTab("Cards").Add<DebugCardsContent>();
    panel.AddTab("Monsters").Add<DebugMonstersContent>();
    panel.AddTab("Powers").Add<DebugPowersContent>();
    panel.AddTab("Companions").Add<DebugFriendsContent>();
    panel.AddTab("Memories").Add<DebugMemoriesContent>();
    panel.AddTab("Sign").Add<DebugSignsContent>();
    panel.AddTab("Skills").Add<DebugSkillsContent>();
}

// What was switched shows in the variants of the cards in hand, and in the list of abilities.
void DebugLayer::OnDisable() {
    // The layer may be disabled with no floor in play, and the updates are then skipped.
    if (!IsMet(Need::floor)) return;
    Core::PlayerCardsController::UpdateHandCards(true);
    Renderer::LevelRenderer::Instance->abilitiesList->UpdateContent();
}

}  // namespace Vessa::UI
