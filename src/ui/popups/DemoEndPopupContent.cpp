/*
 * Ends the run when the popup closes: the floor effects stop, then statistics and data are settled
 * before the way back to the title screen.
 */
#include "ui/popups/DemoEndPopupContent.h"

#include "flow/RunLifecycle.h"
#include "render/LevelRenderer.h"

namespace Vessa::UI {

DemoEndPopupContent::DemoEndPopupContent()
    : AbstractPopupContent("demoEnd", {680, 340}), confirmButton(AddConfirmButton()) {
    AddMessage("Window_Description_demoEnd");
}

void DemoEndPopupContent::OnPopupClose() {
    Renderer::LevelRenderer::Instance->SetFloorFxEnabled(false);
    Core::GameUtil::HandleGameEndStatsCommon();
    Core::GameUtil::UpdateDataAfterGameEnd();
    Core::GameUtil::BackToTitleScreenAfterGameEnd();
}

}  // namespace Vessa::UI
