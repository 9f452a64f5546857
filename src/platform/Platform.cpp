/*
 * Wires the platform's services and panels into a scene whose renderer, title screen and level
 * controller already exist. Services go on persistent nodes, and the order matters: the video
 * manager's provider reads the settings of the platform in force as it is constructed.
 */
#include "platform/Platform.h"

#include "flow/Game.h"
#include "flow/LevelController.h"
#include "platform/AdPopupLevelMessage.h"
#include "platform/AdRevivePanel.h"
#include "platform/StoreStartup.h"
#include "platform/VideoAdManager.h"
#include "platform/desktop/DesktopPlatform.h"
#include "render/LevelRenderer.h"
#include "ui/Widgets.h"
#include "ui/screens/TitleScreen.h"

namespace Vessa {

void BuildPlatform(Node& scene) {
    if (!StorePlatform::Instance) Scene::Persistent().AddChild("platform").Add<DesktopPlatform>();
    Scene::Persistent().AddChild("videos").Add<VideoAdManager>();

    Renderer::LevelRenderer& views = *Renderer::LevelRenderer::Instance;
    views.adRevivePanel =
        &UI::AddCanvas(scene, "revive", UI::Theme::Order::POPUPS + 10).Hidden().Add<AdRevivePanel>();
    BuildFloorSkipOffer(scene, *Core::Game::Instance->levelController);
    UI::TitleScreen& title = *views.titleScreen;
    title.node.Add<StoreStartup>();
    // StoreStartup's constructor adds "links" only with the services on, so this comes after it
    // and may find nothing.
    if (Node* links = title.node.Find("links")) links->Add<UI::TitleScreenButton>(title.IsTop);
}

void WithdrawVideoOffers() {
    // Hiding the node bypasses Answer, so neither stored action runs.
    Renderer::LevelRenderer::Instance->adRevivePanel->node.SetActive(false);
    Core::Game::Instance->levelController->adPopup->SetActive(false);
}

}  // namespace Vessa
