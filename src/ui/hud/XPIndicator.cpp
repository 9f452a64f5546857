/*
 * Lets the tutorial controller decide whether the experience counter may be used now.
 */
#include "ui/hud/XPIndicator.h"

#include "flow/Game.h"
#include "flow/TutorialController.h"

namespace Vessa::UI {

bool XPIndicator::TutorialAllows() const {
    return Core::Game::Instance->tutorialController->CanInteractWithXPCounter();
}

}  // namespace Vessa::UI
