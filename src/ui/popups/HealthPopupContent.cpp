/*
 * Shows the current and maximum health. The message is made without a text and filled in OnEnable,
 * so each showing reads the run's health afresh; closing is reported to the tutorial controller.
 */
#include "ui/popups/HealthPopupContent.h"

#include "flow/Game.h"
#include "flow/TutorialController.h"
#include "localization/LocalizationManager.h"

namespace Vessa::UI {

using Core::Game;

HealthPopupContent::HealthPopupContent()
    : AbstractPopupContent("health", {640, 320}), text(AddMessage()), confirmButton(AddConfirmButton()) {}

void HealthPopupContent::OnEnable() {
    const Core::Run& run = *Game::Instance->run;
    text.text = Localization::Translate("Window_Description_showLife", run.currentHealth, run.maxHealth);
}

void HealthPopupContent::OnPopupClose() {
    Game::Instance->tutorialController->OnAction(Core::TutorialController::StateType::CLOSE_HEALTH_POPUP);
}

}  // namespace Vessa::UI
