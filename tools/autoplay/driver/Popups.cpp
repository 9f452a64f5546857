/*
 * Decides which node to click in an open popup or on the rewards panel. NextClick tells the popups
 * apart by the type of their content, lets a Picker rate what they offer through the policy, and
 * returns either the best offer or the confirm button. It keeps nothing between calls, so a popup
 * that wants several picks is worked through by calling it again after each click.
 */
#include "autoplay/driver/Popups.h"

#include "core/InPlay.h"
#include "render/LevelRenderer.h"
#include "ui/cards/CardPackRendererList.h"
#include "ui/hud/SimpleAbility.h"
#include "ui/hud/SkillInfo.h"
#include "ui/popups/OpenChestPopupContent.h"
#include "ui/popups/PopupRenderer.h"
#include "ui/popups/PowerGainPopupContent.h"
#include "ui/popups/SkillLevelUpPopupContent.h"
#include "ui/run/RewardItems.h"
#include "ui/run/RewardsPanel.h"

namespace Vessa::Autoplay::Popups {
namespace {

/// Keeps the best of the offers that it is shown.
class Picker {
public:
    explicit Picker(Policy& policy) : _policy(policy) {}

    void Consider(const Offer& offer, const Node& node) {
        const float rating = _policy.Rate(offer);
        // The first offer is kept whatever its rating, even a negative one. Later ones must beat
        // it outright, so with ratings 3, 5, 5 the second offer wins.
        if (_best && rating <= _bestRating) return;
        _best = &node;
        _bestRating = rating;
    }
    void Consider(const std::vector<UI::CardPackRendererList*>& packs) {
        for (const UI::CardPackRendererList* pack : packs) {
            // A selected pack is passed over, so the next call rates only the packs that are left.
            if (!pack->Selected())
                Consider({Offer::Kind::pack, pack->Card().name, pack->Quantity()}, pack->node);
        }
    }
    /// The confirm button shows once enough has been picked.
    Click PickOrConfirm(const Button& confirm) const {
        // With no offer considered and no confirm button showing, the click's node is null.
        return confirm.node.ActiveSelf() ? Click{&confirm.node} : Click{_best, true};
    }

private:
    Policy& _policy;
    const Node* _best = nullptr;
    float _bestRating = 0;
};

}  // namespace

Click NextClick(Policy& policy) {
    const UI::PopupRenderer& frame = *Core::Views().popupRenderer;
    Picker picker(policy);
    if (const auto* chest = dynamic_cast<UI::OpenChestPopupContent*>(frame.content)) {
        picker.Consider(chest->Packs());
        return picker.PickOrConfirm(chest->confirmButton);
    }
    if (const auto* levelUp = dynamic_cast<UI::SkillLevelUpPopupContent*>(frame.content)) {
        for (const UI::SkillInfo* skill : levelUp->SkillInfos())
            picker.Consider({Offer::Kind::skill, skill->skillName}, skill->node);
        return picker.PickOrConfirm(levelUp->confirmButton);
    }
    if (const auto* shrine = dynamic_cast<UI::PowerGainPopupContent*>(frame.content)) {
        // Powers and their views are matched by index, so the two lists must run in the same order
        // and PowerInfos must not be shorter.
        for (std::size_t i = 0; i < shrine->Powers().size(); ++i)
            picker.Consider({Offer::Kind::power, shrine->Powers()[i]->name}, shrine->PowerInfos()[i]->node);
        picker.Consider(shrine->Packs());
        return picker.PickOrConfirm(shrine->confirmButton);
    }
    // Any other popup is left by its close button if that shows, else by the last button found in
    // its content. Without buttons the node is null.
    if (frame.closeButtonButton.node.ActiveInHierarchy()) return {&frame.closeButtonButton.node};
    const std::vector<Button*> buttons = frame.content->node.GetAllInChildren<Button>();
    return {buttons.empty() ? nullptr : &buttons.back()->node};
}

const Node& NextClickOnRewards() {
    const UI::RewardsPanel& panel = *Core::Views().rewardsPanel;
    // Items for which Recto holds are clicked one per call, in list order. The OK button comes
    // once there are none.
    const auto faceDown = std::ranges::find_if(panel.Items(), &UI::SimpleRewardItem::Recto);
    return faceDown == panel.Items().end() ? panel.okButton : (*faceDown)->content;
}

}  // namespace Vessa::Autoplay::Popups
