/*
 * Lays the companions out in a zigzag, explains the one under the pointer and keeps the profile's
 * list of active companions in step with the items. A click on an item reaches ShowConfirmButton;
 * the button then leads through the base class to Confirm, the one place here that changes the
 * list. The list stays in the order of joining, which is how the one to send home is found.
 * Opening the screen reads the state of every item afresh from the profile.
 */
#include "ui/screens/loadout/FriendSelectionScreen.h"

#include <array>

#include "content/DataManager.h"
#include "core/rules/Progression.h"
#include "flow/Game.h"
#include "foundation/Collections.h"
#include "localization/LocalizationManager.h"
#include "ui/screens/loadout/FriendItem.h"

namespace Vessa::UI {
namespace {

using Core::Game;
using Localization::Translate;

/// Of every three companions one stands on the middle line, and the next two above and below beside it.
constexpr std::array<int, 3> LINES{1, 0, 2};
constexpr Vec2 PITCH{128, 116};
// Indexed by the line of the item: up and to the right for the top line, straight to the right for
// the middle one, down and to the right for the bottom one.
constexpr std::array<Vec2, 3> CONFIRM_BUTTON_POS_DELTA{{{66, 42}, {78, 0}, {66, -42}}};
constexpr float DELAY_BETWEEN_ITEM_APPEAR = 0.025f;

// Three companions take two columns: the indices 0 to 5 give the columns 0, 1, 1, 2, 3, 3.
float ColumnOf(std::size_t index) {
    const std::size_t column = index / LINES.size() * 2 + (index % LINES.size() == 0 ? 0 : 1);
    return static_cast<float>(column);
}

}  // namespace

FriendSelectionScreen::FriendSelectionScreen()
    : LoadoutScreen({.heading = "Menu_friends", .switchOn = "Friend_ok", .switchOff = "Friend_cancel"}),
      placesText(AddPlateText(AddCornerPlate("places", "menu_companion"))) {
    SetLabelKey(hintText, "Friend_hint");
    const std::vector<Core::Friend>& friends = Core::Content().friends;
    for (std::size_t i = 0; i < friends.size(); ++i) {
        const int line = LINES[i % LINES.size()];
        const Vec2 cell{ColumnOf(i) - ColumnOf(friends.size() - 1) / 2, 1 - line};
        // The item keeps a reference to its catalogue entry, so the catalogue must stay in place
        // as long as the screen lives.
        friendItems.push_back(
            &board.AddChild(friends[i].name).At(cell * PITCH).Add<FriendItem>(*this, friends[i], line));
    }
}

void FriendSelectionScreen::OnEnable() {
    // This has to come first: it may scale an item that was left chosen back to 1, and that would
    // end the item's pop-in if it had already begun.
    LoadoutScreen::OnEnable();
    const Core::Profile& profile = *Game::Instance->profile;
    for (FriendItem* item : friendItems) {
        const std::string& name = item->friend_.name;
        item->SetData({.locked = !Utility::Contains(profile.unlockedFriends, name),
                       .achievementCompleted = Utility::Contains(profile.achievementCompletedFriends, name),
                       .selected = Utility::Contains(profile.ActiveFriends(), name)});
    }
    UpdatePlaces();
    PopInAtRandom();
}

void FriendSelectionScreen::PopInAtRandom() {
    std::vector<FriendItem*> waiting = friendItems;
    while (!waiting.empty()) {
        FriendItem* item = Utility::PickRandom(waiting);
        std::erase(waiting, item);
        // The delay counts those still waiting, so the first one drawn appears last: out of twelve
        // it waits 11 * 0.025 = 0.275 seconds, and the last one drawn does not wait.
        PopIn(item->node, Vec2(0), DELAY_BETWEEN_ITEM_APPEAR * static_cast<float>(waiting.size()));
    }
}

void FriendSelectionScreen::UpdatePlaces() {
    placesText.text = fmt::format("{}/{}", Game::Instance->profile->ActiveFriends().size(),
                                  Core::GameUtil::GetSelectableFriendsCount());
}

void FriendSelectionScreen::ShowConfirmButton(FriendItem& item) {
    // The earlier item is released in either case, so a second click on the same item just closes
    // the question.
    if (clickedItem) clickedItem->SetChosen(false);
    if (clickedItem == &item) {
        ForgetChoice();
    } else {
        Choose(item, CONFIRM_BUTTON_POS_DELTA.at(static_cast<std::size_t>(item.lineIndex)));
    }
}

void FriendSelectionScreen::Confirm(LoadoutItem& item) {
    // Refers to the catalogue and not to the list below, so it stays valid while that list is
    // changed.
    const std::string& name = static_cast<FriendItem&>(item).friend_.name;
    std::vector<std::string>& active = Game::Instance->profile->activeFriends;
    if (item.Selected()) {
        Utility::RemoveFirst(active, name);
    } else {
        // New names go to the back, so the front has served longest. With two places and A and B
        // active, confirming C switches A off and leaves B, C.
        if (std::ssize(active) >= Core::GameUtil::GetSelectableFriendsCount()) {
            if (FriendItem* oldest = GetFriendItem(active.front())) oldest->ToggleSelected();
            active.erase(active.begin());
        }
        active.push_back(name);
    }
    // The flag is flipped only now because the branch above needs the old one. The look of the
    // choice is undone here too, since the caller merely forgets the item.
    item.ToggleSelected();
    item.SetChosen(false);
    UpdatePlaces();
}

void FriendSelectionScreen::OnFriendItemHovered(bool hover, const FriendItem& item) {
    if (!hover) return HideInfoText();
    if (item.IsLocked()) return ShowInfoText(Translate("Friend_unfind"));

    const std::string key = "Friend_" + item.friend_.name;
    std::string line1 = Translate(item.AchievementCompleted() ? key : "achievements_friend");
    if (const Core::Deck* deck = FindAssociatedDeck(item.friend_)) {
        line1 += "\n" + Translate("Friend_bonus_card", std::to_string(deck->start),
                                  Translate("Card_" + deck->name + "_name"));
    }
    // Stays empty for a free companion without a malus text, and the second line is then hidden.
    std::optional<std::string> line2;
    if (!item.AchievementCompleted()) {
        line2 = item.friend_.achievement.GetDescription();
    } else if (Localization::LocalizationManager::Instance->Exists(key + "_malus")) {
        line2 = Translate(key + "_malus");
    }
    infoTextLine2.color = item.AchievementCompleted() ? Theme::MADDER : Theme::LAPIS;
    infoTextLine2.bold = !item.AchievementCompleted();
    ShowInfoText(std::move(line1), std::move(line2));
}

const Core::Deck* FriendSelectionScreen::FindAssociatedDeck(const Core::Friend& companion) {
    // The first deck bound to the companion is taken. The result points into the catalogue and is
    // not the caller's to delete.
    const auto found = std::ranges::find(Core::Content().decks, companion.name, &Core::Deck::onlyWithFriend);
    return found == Core::Content().decks.end() ? nullptr : &*found;
}

FriendItem* FriendSelectionScreen::GetFriendItem(std::string_view name) const {
    const auto found = std::ranges::find_if(
        friendItems, [name](const FriendItem* item) { return item->friend_.name == name; });
    return found == friendItems.end() ? nullptr : *found;
}

}  // namespace Vessa::UI
