/*
 * Draws one companion on the board and passes clicks on it to the screen. SetData takes over the
 * three flags that the screen read from the profile, SetChosen adds whether the confirm question
 * is open for this item, and both call UpdateLook, which derives background, icon and challenge
 * mark from those flags. Nothing here writes the profile.
 */
#include "ui/screens/loadout/FriendItem.h"

#include "foundation/AssetBundleSystem.h"
#include "ui/screens/loadout/FriendSelectionScreen.h"

namespace Vessa::UI {
namespace {

constexpr float SIZE = 132;
constexpr float ICON_SIZE = 100;
constexpr float LOCKED_ICON_SCALE = 0.9f;
constexpr float CHOSEN_ITEM_SCALE = 1.08f;
constexpr Material LOCKED_ICON{.flash = Color::Hex(0x5E4034)};
constexpr Material CHALLENGE_OPEN_ICON{.tint = Color::Hex(0xD8CBB8), .greyscale = true};
constexpr Color CHALLENGE_OPEN_BACKGROUND = Color::Hex(0x9A8676);

}  // namespace

FriendItem::FriendItem(FriendSelectionScreen& screen, const Core::Friend& companion, int line)
    : LoadoutItem(screen, SIZE, ICON_SIZE),
      friend_(companion),
      lineIndex(line),
      _friendSelectionScreen(screen),
      _iconAnimator(_icon.node.Add<Animator>("friendItem")),
      _challengeMark(AddIcon(_body, "ui_button_round_dark", 44).node.At(44, -44)) {
    AddIcon(_challengeMark, "ui_laurel", 32);
}

void FriendItem::SetData(State state) {
    _locked = state.locked;
    _achievementCompleted = state.achievementCompleted;
    _selected = state.selected;
    UpdateLook();
    _iconAnimator.Play("FriendItem", Random::Value());
    _icon.Load(AssetBundleSystem::GetFriendPath(friend_.name));
}

float FriendItem::BackgroundScale() const {
    // Chosen outranks selected: an item that is both gets 1.04, not 1.
    return _chosen ? 1.04f : _selected ? 1 : 0.94f;
}

void FriendItem::UpdateLook() {
    UpdateBackground(_chosen || _selected ? "menu_medallion_on" : "menu_medallion", _chosen);
    _background.node.Scaled(BackgroundScale()).SetActive(!_locked);
    _background.color = _achievementCompleted ? WHITE : CHALLENGE_OPEN_BACKGROUND;
    _icon.node.Scaled(_locked ? LOCKED_ICON_SCALE : 1);
    // Locked is tested first, so it decides the icon even if the challenge counts as completed.
    _icon.material = _locked ? LOCKED_ICON : _achievementCompleted ? Material{} : CHALLENGE_OPEN_ICON;
    _challengeMark.SetActive(!_locked && !_achievementCompleted);
}

void FriendItem::SetChosen(bool chosen) {
    _chosen = chosen;
    _chosenMark.SetActive(chosen);
    // When the choice ends, the mark is already hidden and only the shrinking of the item is seen.
    ScaleTo(_chosenMark, 1).From(Vec2(0));
    ScaleTo(node, chosen ? CHOSEN_ITEM_SCALE : 1);
    UpdateLook();
}

void FriendItem::OnPointerClick(const PointerEvent&) {
    PlaySound("menu_click");
    // The click shows the text as well, so it explains the item even without hovering. With the
    // challenge still open that is all it does.
    _friendSelectionScreen.OnFriendItemHovered(true, *this);
    if (_achievementCompleted) _friendSelectionScreen.ShowConfirmButton(*this);
}

}  // namespace Vessa::UI
