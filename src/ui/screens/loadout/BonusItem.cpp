/*
 * Draws the slot of one memory in states that can overlap: locked, selected when the memory is
 * active in the profile, and chosen while it waits for confirmation. `SetData` sets the first two
 * when the screen opens. Clicks and hovering are handed to the `BonusSelectionScreen`, which calls
 * back `SetChosen` and `ToggleSelected`.
 */
#include "ui/screens/loadout/BonusItem.h"

#include "foundation/AssetBundleSystem.h"
#include "ui/screens/loadout/BonusSelectionScreen.h"

namespace Vessa::UI {
namespace {

constexpr float ICON_SIZE = 66;
constexpr float SELECTED_ICON_SCALE = 1.12f;
constexpr float CHOSEN_BACKGROUND_SCALE = 1.06f;
constexpr float MARK_START_SCALE = 0.6f;
constexpr float MARK_START_ROTATION = 60;
constexpr Material LOCKED_ICON{.flash = Color::Hex(0x55392E)};

}  // namespace

BonusItem::BonusItem(BonusSelectionScreen& screen, const Core::Memory& memory, int line)
    : LoadoutItem(screen, SIZE, ICON_SIZE), bonus(memory), lineIndex(line), _bonusSelectionScreen(screen) {}

void BonusItem::SetData(bool locked, bool selected) {
    _locked = locked;
    _selected = selected;
    _control.hoverScale = locked ? 1 : 1.06f;
    _icon.node.Scaled(IconScale());
    UpdateLook();
    // The tint is applied once the icon has loaded, and goes by `_locked` at that moment, not by a
    // copy taken now.
    _icon.Load(AssetBundleSystem::GetMemoryBonusPath(bonus.name),
               [this] { _icon.material = _locked ? LOCKED_ICON : Material{}; });
}

// Locked takes precedence over selected. Being chosen affects only the second argument, not the
// picture.
void BonusItem::UpdateLook() {
    UpdateBackground(_locked     ? "menu_medallion_locked"
                     : _selected ? "menu_medallion_on"
                                 : "menu_medallion",
                     _selected || _chosen);
}

float BonusItem::IconScale() const {
    return _selected ? SELECTED_ICON_SCALE : 1;
}

void BonusItem::ToggleSelected() {
    LoadoutItem::ToggleSelected();
    ScaleTo(_icon.node, IconScale(), SELECT_TWEEN_DURATION);
}

void BonusItem::SetChosen(bool chosen) {
    _chosen = chosen;
    _chosenMark.SetActive(chosen);
    if (chosen) {
        ScaleTo(_chosenMark, 1).From(Vec2(MARK_START_SCALE));
        // On a slot that is already selected the mark appears upright; otherwise it turns from 60
        // to 0 while growing from 0.6 to full size.
        _chosenMark.rotation = _selected ? 0 : MARK_START_ROTATION;
        Tweens::Rotate(_chosenMark, 0, CHOSEN_TWEEN_DURATION);
    }
    ScaleTo(_background.node, chosen ? CHOSEN_BACKGROUND_SCALE : 1);
    UpdateLook();
}

void BonusItem::OnPointerClick(const PointerEvent&) {
    if (_locked) return;
    PlaySound("menu_click");
    _bonusSelectionScreen.ShowConfirmButton(*this);
}

void BonusItem::OnPointerEnter(const PointerEvent&) {
    _bonusSelectionScreen.OnBonusItemHovered(true, *this);
}

void BonusItem::SetNavigationItemSelected(bool selected) {
    LoadoutItem::SetNavigationItemSelected(selected);
    // Navigation focus comes without a pointer, so the hover is called by hand to show the same
    // info.
    if (selected) OnPointerEnter({});
}

}  // namespace Vessa::UI
