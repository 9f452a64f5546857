#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace Vessa::UI {

class SimpleRewardItem;

/// Turns a run's score into face-down medals, which the player reveals, rerolls and takes.
class RewardsPanel : public Component {
public:
    RewardsPanel();

    Text& globalInfoText;
    Text& itemInfoText;
    Node& rewardList;
    Node& okButton;

    /// Fills it with the offer for a score; the caller shows it.
    void SetData(int xp);
    const std::vector<SimpleRewardItem*>& Items() const { return _rewardItems; }
    void OKButtonClicked();

    void ShowItemInfoText(const std::string& text);
    void HideItemInfoText();
    void SetSelectedRewardItem(SimpleRewardItem* item);
    void RewardItemFlipped() { UpdateOKButton(); }
    int RerollCount() const { return _rerollCount; }
    void DecreaseRerollCount();
    /// True while a medal is turning over; the panel takes no clicks then that could spend a reroll.
    bool IsRerolling() const;

private:
    void UpdateOKButton();
    void LinkNavigation();

    Node& _prompt;
    std::vector<SimpleRewardItem*> _rewardItems;
    Handle<SimpleRewardItem> _selectedRewardItem;
    int _rerollCount = 0;
};

}  // namespace Vessa::UI
