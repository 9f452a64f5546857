/*
 * Gives tests short names for the screens between runs, steps that click through them, and
 * ready-made profiles. The accessors go through Views() on each call and keep nothing, so a test
 * can use them again after another Launch. Screen helpers build on Press, which clicks and lets
 * the animations pass, while GivenProfile and GivenFullProfile write to the game directly and then
 * refresh the title.
 */
#pragma once

#include "core/rules/MonsterUtil.h"
#include "support/game/PopupTest.h"
#include "ui/screens/StatsScreen.h"
#include "ui/screens/TitleScreen.h"
#include "ui/screens/loadout/BonusItem.h"
#include "ui/screens/loadout/BonusSelectionScreen.h"
#include "ui/screens/loadout/FriendItem.h"
#include "ui/screens/loadout/FriendSelectionScreen.h"
#include "ui/screens/profiles/ProfileItem.h"
#include "ui/screens/profiles/ProfileListScreen.h"
#include "ui/screens/start/NewGameScreen.h"
#include "ui/screens/start/SelectGameModeScreen.h"
#include "ui/screens/start/SelectRunTypeScreen.h"

namespace Vessa::Testing {

/// Clicks through the screens between runs.
class MenuTest : public PopupTest {
protected:
    static UI::TitleScreen& Title() { return *Views().titleScreen; }
    static UI::NewGameScreen& NewGame() { return Title().newGameScreen; }
    static UI::BonusSelectionScreen& Memories() { return NewGame().bonusSelectionScreen; }
    static UI::FriendSelectionScreen& Friends() { return NewGame().friendSelectionScreen; }
    static UI::SelectRunTypeScreen& RunTypes() { return NewGame().selectRunTypeScreen; }
    static UI::SelectGameModeScreen& Modes() { return *Views().selectGameModeScreen; }
    static UI::ProfileListScreen& Profiles() { return *Views().profileListScreen; }
    static UI::StatsScreen& Stats() { return *Views().statsScreen->Get<UI::StatsScreen>(); }

    static UI::BonusItem& Memory(const std::string& name) {
        return *Memories().board.Require(name).Get<UI::BonusItem>();
    }
    static UI::FriendItem& Friend(const std::string& name) { return *Friends().GetFriendItem(name); }
    static UI::ProfileItem& Slot(std::size_t index) { return *Profiles().profileItems.at(index); }
    // Asks whether the node and its parents are active. Transparency and position don't count
    // here; tests that need a widget within reach of the pointer use Input::PointOn.
    static bool Visible(const Component& widget) { return widget.node.ActiveInHierarchy(); }

    /// Clicks, and waits for whatever slides or pops in.
    void Press(const Node& node) {
        Click(node);
        StepFor(0.7f);
    }
    void Press(const Component& widget) { Press(widget.node); }

    /// Switches a memory or a companion on or off.
    void Toggle(const UI::LoadoutItem& item) {
        // The item must not be waiting for confirmation already, because a second press takes the
        // question back. The screen is looked up from the item, so this works for memories and
        // companions alike.
        Press(item);
        Press(item.node.GetInParent<UI::LoadoutScreen>()->confirmButton);
    }

    /// From the title, with a profile and no run, to the screen behind a tile.
    void OpenTile(const UI::NewGameScreen::Tile& tile) {
        // Without a profile this button leads to the difficulty, and with a run in progress it
        // asks a question first; in both cases the tile would be out of reach.
        Press(Title().newGameButton);
        Press(tile.node);
    }

    /// Saves a profile that is past the tutorial in a slot, and makes it the current one.
    Core::Profile& GivenProfile(int slot, int memoriesFound = 0) {
        if (!Core::Game::Instance) Launch();
        Game().CreateProfile(slot);
        Profile().statistics.startedRuns = Profile().statistics.playedRuns = 1;
        // Memories are named by their number, so 2 adds "0" and "1".
        for (int i = 0; i < memoriesFound; ++i) Profile().unlockedMemories.push_back(std::to_string(i));
        // What a test changes through the returned reference comes after this save, and reaches
        // the file with a later one.
        Game().SaveCurrentProfile();
        Title().UpdateContent();
        Step();
        return Profile();
    }

    /// The same for one that has found all there is.
    Core::Profile& GivenFullProfile(int slot) {
        // GivenProfile launches too, but its argument below already reads Constants::Instance, so
        // the game has to be up before that call.
        if (!Core::Game::Instance) Launch();
        Core::Profile& profile = GivenProfile(slot, Core::Constants::Instance->MEMORY_MOVIE_COUNT);
        // Emptied first, so that companions a new profile starts with aren't listed twice.
        profile.unlockedFriends.clear();
        for (const Core::Friend& companion : Content().friends)
            profile.unlockedFriends.push_back(companion.name);
        profile.achievementCompletedFriends = profile.unlockedFriends;
        profile.acquiredPowers = Content().GetPowerNames();
        for (const Core::Card& card : Content().cardsByName) profile.statistics.CardPlayed(card.name);
        for (const Core::Monster& monster : Content().monstersByName) {
            // Monsters left out of the statistics must not be counted as killed here.
            if (Core::MonsterUtil::UseInStats(monster)) profile.statistics.MonsterKilled(monster.name);
        }
        const Core::Chapter* chapter = Core::Game::GetChapter(Core::GameMode::Normal, Core::RunType::Tolvar);
        // One more than the number of floors: a sequence of 10 gives 11, which stands for having
        // passed the last.
        profile.statistics.bestFloor = static_cast<int>(chapter->defaultFloorSequence.size()) + 1;
        Game().SaveCurrentProfile();
        Title().UpdateContent();
        return profile;
    }
};

}  // namespace Vessa::Testing
