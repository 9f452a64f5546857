#pragma once

#include "engine/Engine.h"
#include "flow/RewardUtil.h"
#include "ui/cards/AbstractCardRenderer.h"
#include "ui/controls/ManualNavigationItem.h"

namespace Vessa::UI {

class RewardsPanel;

/// The face of a card that is given as a reward.
class RewardCardRenderer : public AbstractCardRenderer {
public:
    /// In a menu the card stands in the frame of a medal.
    enum class Place { medal, menu };
    explicit RewardCardRenderer(Place place = Place::medal) : inMenu(place == Place::menu) {}

    bool inMenu;

    bool Stats() const override { return true; }

protected:
    void SetBackgroundImage() override;
};

/// One medal of the rewards panel: face down at first, then perhaps rerolled. By itself it shows a sign.
class SimpleRewardItem : public ManualNavigationItem {
public:
    static constexpr float SIZE = 160;

    explicit SimpleRewardItem(RewardsPanel& panel);

    /// The part that turns over, and takes the click that reveals it.
    Node& content;
    Node& rectoObject;
    Node& versoObject;
    AsyncImage& background;
    Node& rerollObject;
    Text& rerollCount;

    /// `rewardList` is what it can be rerolled into; null for nothing.
    void SetData(Core::RewardPtr reward, Core::RewardUtil::RewardPool rewardList, bool recto);
    const Core::RewardPtr& SelectedReward() const { return _selectedReward; }
    /// True while it is face down.
    bool Recto() const { return _recto; }
    bool IsTurning() const { return _turn.IsPlaying(); }
    bool RerollActive() const;
    void UpdateRerollObject();
    void SetSelected(bool selected);

    void OnPointerClickBody();
    void RerollObjectClicked();
    void OnNavigationItemPressed(bool confirmButton) override;
    void SetNavigationItemSelected(bool selected) override;

protected:
    virtual bool CanReroll() const { return true; }
    virtual void ShowReward(const Core::IReward& reward);

private:
    void UpdateSide();
    void ShowDescription();
    /// Turns it edge-on, calls `atTheEdge` and turns it back.
    void StartFlipSequence(Action atTheEdge);
    void Flip();
    void Reroll();

    RewardsPanel& _rewardsPanel;
    Node& _gamepadSelectionObject;
    Core::RewardPtr _selectedReward;
    Core::RewardUtil::RewardPool _rewardList;
    Tween _turn;
    bool _recto = true;
    bool _selected = false;
};

/// A classic reward, with its number and, for cards, the card.
class CardRewardItem : public SimpleRewardItem {
public:
    explicit CardRewardItem(RewardsPanel& panel);

    RewardCardRenderer& cardRenderer;
    Node& numberBadge;
    Text& numberText;

private:
    void ShowReward(const Core::IReward& reward) override;
};

/// A companion or a power.
class IconRewardItem : public SimpleRewardItem {
public:
    explicit IconRewardItem(RewardsPanel& panel);

    AsyncImage& icon;

private:
    bool CanReroll() const override { return false; }
    void ShowReward(const Core::IReward& reward) override;
};

}  // namespace Vessa::UI
