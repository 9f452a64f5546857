#pragma once

#include <vector>

#include "content/Items.h"
#include "ui/controls/ManualNavigationItem.h"
#include "ui/screens/loadout/LoadoutScreen.h"

namespace Vessa::UI {

class BonusItem;

/// Chooses the memories of the next run. They stand in columns of two and three; each memory movie
/// found opens a column and is a point to spend. It changes the profile without saving it.
class BonusSelectionScreen : public LoadoutScreen {
public:
    BonusSelectionScreen();

    /// In the order of the catalogue.
    std::vector<BonusItem*> bonusItems;
    Node& counter;
    Text& counterText;

    /// The points left to spend.
    static int Count();
    void UpdateCounter();
    void ShowConfirmButton(BonusItem& item);
    void OnBonusItemHovered(bool hover, const BonusItem& item);
    void OnPointerHoverCounter(bool hover);

    void OnEnable() override;
    void OnDisable() override { DropCompanionsWithoutAPlace(); }
    void OnQuit() override;

private:
    struct Group {
        std::vector<BonusItem*> items;
        Node* number = nullptr;
        Node* lock = nullptr;
    };

    void AddSlots();
    void ArrangeGroup(Group& group, int index);
    void PairTwins();
    void PopInFromTheLeft();
    /// Two memories add places, so switching one off can leave too many. The longest-serving go first.
    static void DropCompanionsWithoutAPlace();
    void Confirm(LoadoutItem& item) override;
    Routine HideConfirmButtonRoutine();

    std::vector<Group> _groups;
    /// Children of the first pop in from a line, those of the second from a point.
    Node& _scaleXContainer;
    Node& _scaleXYContainer;
    Animator& _counterAnimator;
    Tween _counterPunch;
};

/// Lets the focus rest on the point counter.
class BonusSelectionScreenCounter : public ManualNavigationItem {
public:
    explicit BonusSelectionScreenCounter(BonusSelectionScreen& screen);

    void OnNavigationItemPressed(bool) override {}
    void SetNavigationItemSelected(bool selected) override;

private:
    BonusSelectionScreen& _screen;
    Node& _gamepadSelection;
};

}  // namespace Vessa::UI
