/*
 * Lays out the medals offered for a score and hands the chosen rewards to the profile. SetData
 * builds one item per offered reward, and the items call back for the description, the selection,
 * the reroll count and the end of a flip. OK appears once no medal is face down. Pressing it
 * grants what the medals hold at that moment, then ends the run and returns to the title screen.
 */
#include "ui/run/RewardsPanel.h"

#include <algorithm>

#include "content/Items.h"
#include "flow/Game.h"
#include "flow/RunLifecycle.h"
#include "localization/LocalizationManager.h"
#include "ui/Widgets.h"
#include "ui/controls/SimpleManualNavigationItem.h"
#include "ui/run/RewardItems.h"

namespace Vessa::UI {
namespace {

using Localization::Translate;

constexpr float ITEM_SPACING = 220;
constexpr float FADE_IN_DURATION = 0.4f;
constexpr Vec2 INFO_SIZE{900, 140};

Text& AddScore(Node& panel) {
    AddBackdrop(panel, BLACK);
    AddPicture(panel, "rewards_backdrop", SCREEN_SIZE);
    AddHeading(panel, "Medal_title", 520).node.At(0, 300);
    // One line between the tips of the laurels, a little smaller if it is long.
    Text& score =
        AddText(panel, "score", {.box = {860, 56}, .size = 24, .color = Theme::IVORY, .outlined = true});
    score.wrap = false;
    score.node.At(0, 232);
    return score;
}

Text& AddInfo(Node& panel) {
    Node& plate = AddPanel(panel, "info", INFO_SIZE, PanelStyle::dark).At(0, -166);
    return AddText(plate, "text", {.box = INFO_SIZE - Vec2(56, 28), .color = Theme::IVORY});
}

// The class chosen here must match the cast in its ShowReward. Whatever is neither a classic nor a
// sign reward falls through to the icon medal.
SimpleRewardItem& AddItem(Node& holder, const Core::IReward& reward, RewardsPanel& panel) {
    Node& node = holder.AddChild("reward");
    if (dynamic_cast<const Core::ClassicReward*>(&reward)) return node.Add<CardRewardItem>(panel);
    if (dynamic_cast<const Core::SignReward*>(&reward)) return node.Add<SimpleRewardItem>(panel);
    return node.Add<IconRewardItem>(panel);
}

// A companion is added by name to the unlocked friends, and a sign replaces the profile's sign, so
// the last one granted stays. Other rewards are kept whole in the list.
void Grant(const Core::RewardPtr& reward, Core::Profile& profile) {
    if (const auto* companion = dynamic_cast<const Core::FriendReward*>(reward.get())) {
        profile.unlockedFriends.push_back(companion->friend_->name);
    } else if (const auto* sign = dynamic_cast<const Core::SignReward*>(reward.get())) {
        profile.sign = sign->sign;
    } else {
        profile.rewards.push_back(reward);
    }
}

}  // namespace

RewardsPanel::RewardsPanel()
    : globalInfoText(AddScore(node)),
      itemInfoText(AddInfo(node)),
      rewardList(node.AddChild("medals").At(0, 80)),
      okButton(AddButton(node, "Medal_take", [this] { OKButtonClicked(); }, {.size = {280, 56}}).node),
      _curtain(node.AddChild("curtain").Stretched().Add<Image>(BLACK)) {
    okButton.Anchored(Anchor::bottom).At(0, 48);
    // LinkNavigation fetches this navigation item and dereferences it without a check.
    SimpleManualNavigationItem::AddTo(*okButton.Get<Button>());
}

void RewardsPanel::SetData(int xp) {
    const Core::RewardUtil::Offer offer = Core::RewardUtil::GetRewardList(xp);
    // Set before the medals are built, since their SetData reads it through RerollCount.
    _rerollCount = offer.rerolls;
    globalInfoText.text = Translate("Medal_intro", xp);
    HideItemInfoText();

    // The list and the selection are cleared before the old nodes are destroyed, so neither refers
    // to a dead medal.
    _rewardItems.clear();
    _selectedRewardItem = nullptr;
    rewardList.DestroyChildren();
    const std::size_t count = offer.selectedRewardList.size();
    for (std::size_t i = 0; i < count; ++i) {
        SimpleRewardItem& item = AddItem(rewardList, *offer.selectedRewardList[i], *this);
        item.node.At(Centred(i, count) * ITEM_SPACING, 0);
        item.SetData(offer.selectedRewardList[i], offer.rewardLists[i], true);
        _rewardItems.push_back(&item);
    }
    LinkNavigation();
    // New medals are face down, so this hides the button left from an earlier offer. With an empty
    // offer there is nothing to reveal and it shows.
    UpdateOKButton();
    Tweens::Fade(_curtain, 0, FADE_IN_DURATION).From(1.0f);
}

void RewardsPanel::LinkNavigation() {
    if (_rewardItems.empty()) return;
    ManualNavigationItem& ok = *okButton.Get<ManualNavigationItem>();
    LinkRow({_rewardItems.begin(), _rewardItems.end()}, &ok);
    ok.leftItem = _rewardItems.front();
    // Up leads to the middle medal, or to the left one of the middle pair: index 1 for three
    // medals and also for four.
    ok.upItem = _rewardItems[(_rewardItems.size() - 1) / 2];
    ok.rightItem = _rewardItems.back();
}

void RewardsPanel::OKButtonClicked() {
    if (!node.ActiveSelf() || IsTurning()) return;
    // Hiding the panel first makes a second click fail the check above, so the rewards are granted
    // once.
    node.SetActive(false);
    Core::Profile& profile = *Core::Game::Instance->profile;
    // The rewards of this offer replace the earlier list. Unlocked friends are not cleared and add
    // up.
    profile.rewards.clear();
    for (const SimpleRewardItem* item : _rewardItems) Grant(item->SelectedReward(), profile);
    // Runs after the grants, so it works on the updated profile.
    Core::GameUtil::UpdateDataAfterGameEnd();
    Core::GameUtil::BackToTitleScreenAfterGameEnd();
}

void RewardsPanel::ShowItemInfoText(const std::string& text) {
    itemInfoText.text = text;
    itemInfoText.color = Theme::IVORY;
}

void RewardsPanel::HideItemInfoText() {
    itemInfoText.text = Translate("Medal_prompt");
    itemInfoText.color = Theme::FADED_IVORY;
}

// Choosing the same medal again returns early and does not restart its scaling. A null item just
// clears the selection.
void RewardsPanel::SetSelectedRewardItem(SimpleRewardItem* item) {
    if (item == _selectedRewardItem) return;
    if (_selectedRewardItem) _selectedRewardItem->SetSelected(false);
    _selectedRewardItem = item;
    if (item) item->SetSelected(true);
}

void RewardsPanel::DecreaseRerollCount() {
    --_rerollCount;
    // The count is shared, so each medal's number changes, and at zero the marks disappear.
    for (SimpleRewardItem* item : _rewardItems) item->UpdateRerollObject();
}

bool RewardsPanel::IsTurning() const {
    return std::ranges::any_of(_rewardItems, &SimpleRewardItem::IsTurning);
}

void RewardsPanel::UpdateOKButton() {
    okButton.SetActive(std::ranges::none_of(_rewardItems, &SimpleRewardItem::Recto));
}

}  // namespace Vessa::UI
