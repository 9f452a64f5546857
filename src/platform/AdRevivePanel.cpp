/*
 * Builds the revive offer and turns its two buttons into one answer for the caller. SetData stores
 * both actions and shows the node. A refusal answers straight away, while acceptance requests a
 * video and answers from its success action. Both routes end in Answer, which does nothing once
 * the node is hidden.
 */
#include "platform/AdRevivePanel.h"

#include "foundation/PreferenceKeys.h"
#include "platform/Dialog.h"
#include "platform/VideoAdManager.h"

namespace Vessa {

using Core::GameOverCause;

AdRevivePanel::AdRevivePanel() {
    Node& window = AddOffer(node, "Ad_revive_title", "vessa_portrait");
    reviveText = &UI::AddLabel(window, "", OFFER_TEXT);
    reviveText->node.At(OFFER_TEXT_POSITION);
    cancelButton = &AddRefusal(window, "Ad_revive_give_up", [this] { Cancel(); });
    reviveButton = &AddAcceptance(window, "Ad_revive_watch", [this] { Revive(); }, "ui_video");
}

void AdRevivePanel::SetData(GameOverCause cause, Action adAction, Action cancelAction) {
    _adAction = std::move(adAction);
    _cancelAction = std::move(cancelAction);
    SetGameOverText(cause);
    node.SetActive(true);
}

void AdRevivePanel::SetGameOverText(GameOverCause cause) {
    // Health gives the key "Ad_revive_dead" and time gives "Ad_revive_time".
    const char* ending = cause == GameOverCause::health ? "dead" : cause == GameOverCause::time ? "time" : "";
    UI::SetLabelKey(*reviveText, std::string("Ad_revive_") + ending);
}

void AdRevivePanel::Revive() {
    VideoAdManager::instance->ShowRewardVideoRevive(
        [self = Handle(this), offer = _offer] {
            // A video requested during offer 3 finds 4 once that offer has ended, and stops before
            // it is counted or answered.
            if (!self || self->_offer != offer) return;
            RecordRewardedVideo(KEY_REVIVED);
            self->Answer(self->_adAction);
        },
        {});
}

void AdRevivePanel::Cancel() {
    Answer(_cancelAction);
}

// The action is taken by value, so it may call SetData and replace the stored actions while it is
// still running.
void AdRevivePanel::Answer(Action action) {
    if (!node.ActiveSelf()) return;
    // Hidden first: what follows may well open the next offer.
    node.SetActive(false);
    if (action) action();
}

}  // namespace Vessa
