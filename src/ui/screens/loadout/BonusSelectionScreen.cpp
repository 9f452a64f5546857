/*
 * Lets the player spend points on memories, laid out in groups of two or three, and writes the
 * choice into the current profile. The slots are built once in the constructor; each enabling
 * refreshes them from the profile, which must exist. A click chooses a slot and brings up the
 * confirm button, and `Confirm` then changes the list of active memories. The points are not
 * stored but worked out by `Count`, so the counter has to be updated after such a change.
 */
#include "ui/screens/loadout/BonusSelectionScreen.h"

#include <array>

#include "content/DataManager.h"
#include "core/rules/Progression.h"
#include "flow/Game.h"
#include "foundation/Collections.h"
#include "localization/LocalizationManager.h"
#include "ui/Descriptions.h"
#include "ui/screens/loadout/BonusItem.h"

namespace Vessa::UI {
namespace {

using Core::Game;
using Localization::Translate;

/// Every five memories make a group of two and a group of three.
constexpr int BLOCK_SIZE = 5;
constexpr int PAIR_SIZE = 2;
constexpr int LAST_GROUP = 9;

constexpr float COLUMN_PITCH = 115;
constexpr float ROW_PITCH = 120;
constexpr float ROWS_Y = -30;
constexpr float NUMBER_Y = 180;
constexpr float POP_IN_DELAY_PER_PIXEL = 0.0003f;
constexpr Vec2 COUNTER_PUNCH_SCALE{0.2f};
constexpr float COUNTER_PUNCH_DURATION = 0.3f;
/// By line: into the gap between the slots of the next column.
constexpr std::array<Vec2, 7> CONFIRM_BUTTON_POS_DELTA{
    {{50, 30}, {54, 0}, {54, 0}, {54, 0}, {50, -8}, {54, 0}, {50, -30}}};

// Lines go up by two within a group: a pair takes 1 and 3, a group of three 0, 2 and 4, and three
// slots in the last group 2, 4 and 6. These stay within the seven entries of
// `CONFIRM_BUTTON_POS_DELTA`.
int FirstLineOf(int group) {
    if (group == LAST_GROUP) return 2;
    return group % 2 == 0 ? 1 : 0;
}

}  // namespace

BonusSelectionScreen::BonusSelectionScreen()
    : LoadoutScreen({.heading = "Menu_memories", .switchOn = "Bonus_ok", .switchOff = "Bonus_ko"}),
      counter(AddCornerPlate("points", "menu_memory")),
      counterText(AddPlateText(counter)),
      _scaleXContainer(board.AddChild("bands")),
      _scaleXYContainer(board.AddChild("slots")),
      _counterAnimator(counter.Require("menu_memory").Add<Animator>("menuPulse")) {
    counter.Add<Control>().onHover.Add([this](bool hover) { OnPointerHoverCounter(hover); });
    counter.Add<BonusSelectionScreenCounter>(*this);
    AddSlots();
    // Arranging needs the final number of groups, and pairing needs the final positions, so the
    // order of these three steps matters.
    for (int i = 0; Group & group : _groups) ArrangeGroup(group, i++);
    PairTwins();
}

void BonusSelectionScreen::AddSlots() {
    int line = 0;
    for (const Core::Memory& memory : Core::Content().memoriesByName) {
        // Counted from 0, slots 0 and 1 form group 0, slots 2 to 4 group 1, slots 5 and 6 group 2,
        // and so on.
        const int place = static_cast<int>(bonusItems.size()) % BLOCK_SIZE;
        if (place == 0 || place == PAIR_SIZE) {
            line = FirstLineOf(static_cast<int>(_groups.size()));
            _groups.emplace_back();
        } else {
            line += 2;
        }
        bonusItems.push_back(&_scaleXYContainer.AddChild(memory.name).Add<BonusItem>(*this, memory, line));
        _groups.back().items.push_back(bonusItems.back());
    }
}

void BonusSelectionScreen::ArrangeGroup(Group& group, int index) {
    const float x = Centred(index, _groups.size()) * COLUMN_PITCH;
    for (int row = 0; BonusItem * item : group.items) {
        item->node.At(x, ROWS_Y - Centred(row++, group.items.size()) * ROW_PITCH);
    }
    Node& band = AddPanel(_scaleXContainer, "band", {COLUMN_PITCH - 7, 404}, PanelStyle::darkInset).At(x, 0);
    Text& number = AddText(band, "number", {.size = 22, .color = Theme::OCHRE, .bold = true});
    number.text = std::to_string(index + 1);
    // Number and lock share one place; `OnEnable` shows one and hides the other.
    group.number = &number.node.At(0, NUMBER_Y - 6);
    group.lock = &AddIcon(band, "ui_lock", 32).node.At(0, NUMBER_Y - 6);
}

void BonusSelectionScreen::PairTwins() {
    for (BonusItem* item : bonusItems) {
        const auto twin = std::ranges::find(bonusItems, item->bonus.twin,
                                            [](const BonusItem* other) { return &other->bonus; });
        if (twin == bonusItems.end()) continue;
        item->excludeBonus = *twin;
        // Twins that name each other are met from both sides, so the lower slot is passed over and
        // the label between them is added once.
        if (item->node.position.y < (*twin)->node.position.y) continue;
        const Vec2 between = (item->node.position + (*twin)->node.position) / 2.0f;
        AddLabel(_scaleXYContainer, "Bonus_or",
                 {.box = {90, 26}, .size = Theme::FontSize::SMALL, .color = Theme::FADED_IVORY, .bold = true})
            .node.At(between + Vec2(0, 1));
    }
}

void BonusSelectionScreen::OnEnable() {
    LoadoutScreen::OnEnable();
    const Core::Profile& profile = *Game::Instance->profile;
    for (std::size_t index = 0; index < _groups.size(); ++index) {
        const Group& group = _groups[index];
        // Each entry in `unlockedMemories` opens one group: with three entries, groups 0 to 2 are
        // open and the rest are locked.
        const bool locked = index >= profile.unlockedMemories.size();
        group.number->SetActive(!locked);
        group.lock->SetActive(locked);
        for (BonusItem* item : group.items)
            item->SetData(locked, Utility::Contains(profile.ActiveMemories(), item->bonus.name));
    }
    SetLabelKey(hintText, profile.unlockedMemories.empty() ? "Bonus_hintNone" : "Bonus_hint");
    UpdateCounter();
    PopInFromTheLeft();
}

void BonusSelectionScreen::PopInFromTheLeft() {
    if (bonusItems.empty()) return;
    // The first slot lies in the leftmost column, from which the delays are measured: 115 further
    // right adds 115 * 0.0003 = 0.0345. Slots grow in both directions, bands only in width.
    const float lowestX = bonusItems.front()->node.position.x;
    for (const auto& [container, from] :
         {std::pair(&_scaleXYContainer, Vec2(0)), {&_scaleXContainer, Vec2(0, 1)}}) {
        for (Node* child : container->Children())
            PopIn(*child, from, (child->position.x - lowestX) * POP_IN_DELAY_PER_PIXEL);
    }
}

// Closing the window saves the profile as it stands, without this screen being left first.
void BonusSelectionScreen::OnQuit() {
    if (!IsActive()) return;
    DropCompanionsWithoutAPlace();
    Game::Instance->SaveCurrentProfile();
}

void BonusSelectionScreen::DropCompanionsWithoutAPlace() {
    if (!Game::Instance || !Game::Instance->profile) return;
    // Entries go from the front until the rest fits: with three friends and two places, the first
    // is dropped.
    std::vector<std::string>& friends = Game::Instance->profile->activeFriends;
    while (std::ssize(friends) > Core::GameUtil::GetSelectableFriendsCount()) friends.erase(friends.begin());
}

// Three unlocked groups and two active memories leave 1. The signed sizes let the result fall
// below zero instead of wrapping around.
int BonusSelectionScreen::Count() {
    const Core::Profile& profile = *Game::Instance->profile;
    return static_cast<int>(std::ssize(profile.unlockedMemories) - std::ssize(profile.ActiveMemories()));
}

void BonusSelectionScreen::UpdateCounter() {
    const bool positive = Count() > 0;
    counterText.text = std::to_string(Count());
    counterText.color = positive ? Theme::UMBER : Theme::IVORY;
    counter.Get<Image>()->sprite = Assets::Get<Sprite>(positive ? "ui_button_primary" : "ui_pill");
    _counterAnimator.SetBool("play", positive);
}

void BonusSelectionScreen::ShowConfirmButton(BonusItem& item) {
    // The old mark goes first in each case. A second click on the same slot takes the choice back.
    // A slot that is not selected needs a point and otherwise only shows its info, while taking a
    // memory out needs none.
    if (clickedItem) clickedItem->SetChosen(false);
    if (clickedItem == &item) {
        clickedItem = nullptr;
        StartRoutine(HideConfirmButtonRoutine());
    } else if (Count() <= 0 && !item.Selected()) {
        OnBonusItemHovered(true, item);
    } else {
        Choose(item, CONFIRM_BUTTON_POS_DELTA.at(static_cast<std::size_t>(item.lineIndex)));
    }
}

Routine BonusSelectionScreen::HideConfirmButtonRoutine() {
    // By the next frame another slot may have been chosen, so `clickedItem` is checked again
    // before the button goes.
    co_await NextFrame();
    if (!clickedItem) confirmButton.node.SetActive(false);
}

void BonusSelectionScreen::Confirm(LoadoutItem& item) {
    const auto& slot = static_cast<BonusItem&>(item);
    std::vector<std::string>& active = Game::Instance->profile->activeMemories;
    // `Selected` still tells the state before the change here, so it has to be read ahead of
    // `ToggleSelected`.
    if (slot.Selected()) {
        Utility::RemoveFirst(active, slot.bonus.name);
    } else {
        active.push_back(slot.bonus.name);
        // Twins exclude each other: adding one takes the other out of the list and switches its
        // slot off.
        BonusItem* twin = slot.excludeBonus;
        if (twin && Utility::RemoveFirst(active, twin->bonus.name)) twin->ToggleSelected();
    }
    item.SetChosen(false);
    item.ToggleSelected();
    UpdateCounter();
    // Finishing the old punch first brings the counter back to its rest size, so quick
    // confirmations do not add up.
    _counterPunch.Complete();
    _counterPunch = Tweens::PunchScale(counter, COUNTER_PUNCH_SCALE, COUNTER_PUNCH_DURATION);
}

void BonusSelectionScreen::OnBonusItemHovered(bool hover, const BonusItem& item) {
    if (!hover) return HideInfoText();
    auto [name, effect] = Core::GameUtil::SplitInfoText(Translate("Bonus_" + item.bonus.name));
    // Only the braces go, not what they enclose: "{2}" becomes "2".
    std::erase_if(effect, [](char letter) { return letter == '{' || letter == '}'; });
    ShowInfoText(std::move(name), std::move(effect));
    if (item.IsLocked()) {
        AddNote("Bonus_noteLocked");
    } else if (!item.Selected()) {
        AddNote(Count() > 0 ? "Bonus_noteTake" : "Bonus_no_point");
    }
}

void BonusSelectionScreen::OnPointerHoverCounter(bool hover) {
    if (!hover) return HideInfoText();
    ShowInfoText(Translate(Count() > 0 ? "Bonus_point" : "Bonus_no_point", Count()),
                 Translate("Bonus_description"));
}

BonusSelectionScreenCounter::BonusSelectionScreenCounter(BonusSelectionScreen& screen)
    : _screen(screen), _gamepadSelection(AddFocusOutline(node)) {}

// Focus on the counter shows the same text as the pointer hover wired up in the screen's
// constructor.
void BonusSelectionScreenCounter::SetNavigationItemSelected(bool selected) {
    _gamepadSelection.SetActive(selected);
    _screen.OnPointerHoverCounter(selected);
}

}  // namespace Vessa::UI
