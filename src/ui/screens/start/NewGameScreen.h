#pragma once

#include "content/Rewards.h"
#include "ui/screens/Emblems.h"
#include "ui/screens/MenuScreen.h"

namespace Vessa::UI {

class BonusSelectionScreen;
class FriendSelectionScreen;
class NewGameScreenCounter;
class SelectRunTypeScreen;

/// Sums up the next run, and leads to the screens on which it is put together. It only reads the profile.
class NewGameScreen : public MenuScreen {
public:
    /// A card that opens one of those screens.
    struct Tile {
        Node& node;
        EmblemCard card;
        /// Under its name.
        Node& footer;
    };

    NewGameScreen();

    Tile memoriesTile;
    Tile friendsTile;
    Tile runTypeTile;
    Tile gameModeTile;
    NewGameScreenCounter& memoriesToSelectCounter;
    NewGameScreenCounter& friendsToSelectCounter;
    Text& selectedMemoriesCounter;
    Text& selectedFriendsCounter;
    Node& friendIconList;
    Node& rewardIconList;
    Button& startButton;

    BonusSelectionScreen& bonusSelectionScreen;
    FriendSelectionScreen& friendSelectionScreen;
    SelectRunTypeScreen& selectRunTypeScreen;

    /// Returns at once; the icons follow one by one. A refresh that is still under way is dropped.
    void UpdateContent();
    void StartButtonClicked();
    void BackButtonClicked();

    void CloseButtonClicked() override { BackButtonClicked(); }
    void OnEnable() override { UpdateContent(); }

private:
    Tile AddTile(std::string name, int place, const Emblem& emblem, Action onClick);
    template <class Screen>
    Screen& AddScreen(std::string name);
    void UpdateCounters();
    Routine Refresh();
    Routine AddRewardIcon(Core::RewardPtr reward);

    Text& _noRewardsText;
    Job _refresh;
};

}  // namespace Vessa::UI
