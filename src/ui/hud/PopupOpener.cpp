/*
 * Turns pointer and gamepad events into the same three reactions: show the info text, hide it,
 * open the popup. Each reaction first asks CanInteract, which joins the general input gate with
 * the subclass's own tutorial rule.
 */
#include "ui/hud/PopupOpener.h"

#include "localization/LocalizationManager.h"
#include "render/LevelRenderer.h"
#include "ui/controls/InfoPanel.h"
#include "ui/popups/PopupRenderer.h"

namespace Vessa::UI {

using Renderer::LevelRenderer;

PopupOpener::PopupOpener(std::string infoKey, std::string popupName)
    : gamepadSelectionObject(AddFocusOutline(node)),
      _infoKey(std::move(infoKey)),
      _popupName(std::move(popupName)) {
    node.Add<Control>();
}

bool PopupOpener::CanInteract() const {
    return LevelRenderer::Instance->IsInteractionPermitted() && TutorialAllows();
}

void PopupOpener::OnPointerEnter(const PointerEvent&) {
    if (CanInteract()) LevelRenderer::Instance->infoPanel->SetData(Localization::Translate(_infoKey));
}

void PopupOpener::OnPointerExit(const PointerEvent&) {
    if (CanInteract()) LevelRenderer::Instance->infoPanel->SetEnabled(false);
}

void PopupOpener::OnPointerClick(const PointerEvent&) {
    if (CanInteract()) LevelRenderer::Instance->popupRenderer->OpenContent(_popupName);
}

void PopupOpener::OnNavigationItemPressed(bool confirmButton) {
    // The other button is ignored. The empty event will do, as OnPointerClick does not read it.
    if (confirmButton) OnPointerClick({});
}

void PopupOpener::SetNavigationItemSelected(bool selected) {
    // The outline follows the selection even while interaction is barred; the info text does not.
    gamepadSelectionObject.SetActive(selected);
    if (selected) {
        OnPointerEnter({});
    } else {
        OnPointerExit({});
    }
}

}  // namespace Vessa::UI
