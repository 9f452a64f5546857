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
    /// Asks the player to turn the medals over instead.
    void HideItemInfoText();
    void SetSelectedRewardItem(SimpleRewardItem* item);
    void RewardItemFlipped() { UpdateOKButton(); }
    int RerollCount() const { return _rerollCount; }
    void DecreaseRerollCount();
    /// True while a medal turns over. Neither a reroll nor OK is taken then.
    bool IsTurning() const;

private:
    void UpdateOKButton();
    void LinkNavigation();

    /// It follows a dark screen, so it comes out of the dark.
    Image& _curtain;
    std::vector<SimpleRewardItem*> _rewardItems;
    Handle<SimpleRewardItem> _selectedRewardItem;
    int _rerollCount = 0;
};

}  // namespace Vessa::UI
