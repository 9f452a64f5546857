#include "autoplay/driver/Menus.h"

#include "core/InPlay.h"
#include "core/rules/Progression.h"
#include "flow/Game.h"
#include "render/LevelRenderer.h"
#include "ui/screens/TitleScreen.h"
#include "ui/screens/loadout/BonusItem.h"
#include "ui/screens/loadout/BonusSelectionScreen.h"
#include "ui/screens/loadout/FriendItem.h"
#include "ui/screens/loadout/FriendSelectionScreen.h"
#include "ui/screens/start/NewGameScreen.h"
#include "ui/screens/start/SelectGameModeScreen.h"
#include "ui/screens/start/SelectRunTypeScreen.h"

namespace Vessa::Autoplay {
namespace {

using Core::CurrentProfile;
using Items = std::vector<Handle<UI::LoadoutItem>>;

bool Holds(const Items& items, const UI::LoadoutItem* item) {
    return std::ranges::any_of(items, [item](const auto& held) { return held.Get() == item; });
}

/// Switches off what is not wanted, which makes room, then switches on what is, then leaves the page.
template <class Item>
const Node& Arrange(const UI::LoadoutScreen& page, const std::vector<Item*>& items, const Items& wanted) {
    for (const bool switchOn : {false, true}) {
        for (const Item* item : items) {
            if (Holds(wanted, item) != switchOn || item->Selected() == switchOn) continue;
            return item->Chosen() ? page.confirmButton.node : item->node;
        }
    }
    return page.backButton.node;
}

/// Whether the page still lets every item of an earlier choice be on at once.
template <class Item>
bool CanStillBeMade(const Items& wanted, std::size_t room, const auto& mayJoin) {
    if (wanted.size() > room) return false;
    Items before;
    for (const Handle<UI::LoadoutItem>& held : wanted) {
        const auto* item = static_cast<const Item*>(held.Get());
        if (!item || !mayJoin(*item, before)) return false;
        before.push_back(held);
    }
    return true;
}

/// Draws a choice at random among the items that `mayJoin` lets in beside those drawn before, as many as
/// there is room for. A choice drawn earlier stands while the page can still make it: in between, a monkey
/// may have switched to another profile, or made less room.
template <class Item>
void Keep(std::optional<Items>& choice, const std::vector<Item*>& items, Dice& dice, std::size_t room,
          const auto& mayJoin) {
    if (choice && CanStillBeMade<Item>(*choice, room, mayJoin)) return;
    std::vector<Item*> candidates = items;
    dice.Shuffle(candidates);
    Items& wanted = choice.emplace();
    for (Item* item : candidates) {
        if (wanted.size() == room) break;
        if (mayJoin(*item, wanted)) wanted.emplace_back(item);
    }
}

const Node& Select(const auto& page, auto field, auto wanted) {
    const auto* item = *std::ranges::find(page.allItems, wanted, field);
    return page.selectedItem == item ? page.confirmButton.node : item->node;
}

const Node& OnTitle() {
    const UI::TitleScreen& title = *Core::Views().titleScreen;
    if (!title.IsTop.Get() && title.confirmNewGameScreen.ActiveSelf()) {
        // The first answer keeps the stored run.
        return title.confirmNewGameScreen.GetInChildren<Button>()->node;
    }
    return Core::Game::Instance->run ? title.continueGameButton.node : title.newGameButton.node;
}

}  // namespace

UI::MenuScreen* Menus::TopPage() {
    const std::vector<UI::MenuScreen*> pages = Scene::FindAll<UI::MenuScreen>();
    return pages.empty() ? nullptr : pages.back();
}

const Node& Menus::NextClick() {
    const UI::MenuScreen* page = TopPage();
    if (!page) return OnTitle();
    if (const auto* modes = dynamic_cast<const UI::SelectGameModeScreen*>(page))
        return Select(*modes, &UI::GameModeItem::gameMode, _options.mode);
    if (const auto* types = dynamic_cast<const UI::SelectRunTypeScreen*>(page))
        return Select(*types, &UI::RunTypeItem::runType, _options.runType);
    if (const auto* newGame = dynamic_cast<const UI::NewGameScreen*>(page)) return OnNewGame(*newGame);
    if (const auto* memories = dynamic_cast<const UI::BonusSelectionScreen*>(page))
        return OnMemories(*memories);
    if (const auto* friends = dynamic_cast<const UI::FriendSelectionScreen*>(page))
        return OnCompanions(*friends);
    return page->backButton.node;
}

const Node& Menus::OnNewGame(const UI::NewGameScreen& page) const {
    const Core::Profile& profile = CurrentProfile();
    if (profile.runType != _options.runType) return page.runTypeTile.node;
    // Memories come first, since some of them make room for more companions.
    if (!_memories && !profile.unlockedMemories.empty()) return page.memoriesTile.node;
    if (!_companions && !profile.achievementCompletedFriends.empty()) return page.friendsTile.node;
    return page.startButton.node;
}

const Node& Menus::OnMemories(const UI::BonusSelectionScreen& page) {
    const auto mayJoin = [](const UI::BonusItem& item, const Items& others) {
        return !item.IsLocked() && !Holds(others, item.excludeBonus);
    };
    Keep(_memories, page.bonusItems, _dice, CurrentProfile().unlockedMemories.size(), mayJoin);
    return Arrange(page, page.bonusItems, *_memories);
}

const Node& Menus::OnCompanions(const UI::FriendSelectionScreen& page) {
    const auto mayJoin = [](const UI::FriendItem& item, const Items&) {
        return !item.IsLocked() && item.AchievementCompleted();
    };
    const auto room = static_cast<std::size_t>(Core::GameUtil::GetSelectableFriendsCount());
    Keep(_companions, page.friendItems, _dice, room, mayJoin);
    return Arrange(page, page.friendItems, *_companions);
}

}  // namespace Vessa::Autoplay
