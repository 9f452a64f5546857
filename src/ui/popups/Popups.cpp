/*
 * Assembles the popup layer of a scene: one canvas with the shared frame, its contents, and the
 * alerts and tooltips beside it.
 */
#include "ui/popups/Popups.h"

#include "render/LevelRenderer.h"
#include "ui/controls/Alerts.h"
#include "ui/controls/ToolTipLayer.h"
#include "ui/popups/AchievementCompletedPopupContent.h"
#include "ui/popups/DeckPopupContent.h"
#include "ui/popups/DemoEndPopupContent.h"
#include "ui/popups/HealthPopupContent.h"
#include "ui/popups/OpenChestPopupContent.h"
#include "ui/popups/PopupRenderer.h"
#include "ui/popups/PowerGainPopupContent.h"
#include "ui/popups/QuitGamePopupContent.h"
#include "ui/popups/ResignPopupContent.h"
#include "ui/popups/SkillLevelUpPopupContent.h"
#include "ui/popups/SkillPopupContent.h"
#include "ui/popups/TolvarHelpPopupContent.h"

namespace Vessa::UI {

void BuildPopups(Node& scene) {
    Renderer::LevelRenderer& views = *Renderer::LevelRenderer::Instance;
    Node& canvas = AddCanvas(scene, "popups", Theme::Order::POPUPS);
    auto& frame = canvas.AddChild("popup").Add<PopupRenderer>();
    // The frame is registered before the contents are added, so it can already be found while
    // their constructors run.
    views.popupRenderer = &frame;

    frame.openChestPopupContent = &frame.AddContent<OpenChestPopupContent>();
    frame.tolvarHelpPopupContent = &frame.AddContent<TolvarHelpPopupContent>();
    frame.demoEndPopupContent = &frame.AddContent<DemoEndPopupContent>();
    views.powerGainPopupContent = &frame.AddContent<PowerGainPopupContent>();
    views.achievementCompletedPopupContent = &frame.AddContent<AchievementCompletedPopupContent>();
    // No pointer is kept to the contents from here on; the frame finds them by record name in
    // OpenContent or by type in FindContent.
    frame.AddContent<SkillLevelUpPopupContent>();
    frame.AddContent<SkillPopupContent>();
    frame.AddContent<DeckPopupContent>();
    frame.AddContent<HealthPopupContent>();
    frame.AddContent<QuitGamePopupContent>();
    frame.AddContent<ResignPopupContent>();

    // These are siblings of the popup node, so they stay active when the frame is hidden.
    canvas.AddChild("alerts").Stretched().Add<Alerts>();
    canvas.AddChild("tooltips").Stretched().Add<ToolTipLayer>();
}

}  // namespace Vessa::UI
