#include "platform/AdPopupLevelMessage.h"

#include "flow/LevelController.h"
#include "localization/LocalizationManager.h"
#include "platform/Dialog.h"

namespace Vessa {

AdPopupLevelMessage::~AdPopupLevelMessage() {
    currentFloor = currentMode = nextFloor = "";
}

void AdPopupLevelMessage::OnEnable() {
    text.text = Localization::Translate("level_pass_onesAd_tip", currentFloor, currentMode, nextFloor);
}

void BuildFloorSkipOffer(Node& scene, Core::LevelController& floors) {
    Node& popup = UI::AddCanvas(scene, "floorSkip", UI::Theme::Order::POPUPS + 5).Hidden();
    Node& window = AddOffer(popup, "Ad_skip_title", "stairs");
    Text& message = UI::AddText(window, "message", OFFER_TEXT);
    message.node.At(OFFER_TEXT_POSITION).Add<AdPopupLevelMessage>(message);

    AddRefusal(window, "Ad_skip_stay", [&popup, &floors] {
        popup.SetActive(false);
        floors.SpecialFloorAdCancel();
    });
    // The offer stays until the floor ends, so that a video that fails or is closed can be tried again.
    AddAcceptance(window, "Ad_skip_watch", [&floors] { floors.SpecialFloorAdEnter(); }, "ui_video");

    floors.adPopup = &popup;
    floors.levelMessage = &message.node;
}

}  // namespace Vessa
