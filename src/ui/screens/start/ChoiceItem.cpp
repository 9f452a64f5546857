/*
 * Gives a choice card its look when locked, selected, hovered or plain. The owning screen calls
 * SetLocked, SetSelected and SetHovered, and the last two change the size through ScaleTo.
 * Navigation focus is turned into the same enter, click and exit calls that the pointer makes, so
 * derived classes handle both in one place.
 */
#include "ui/screens/start/ChoiceItem.h"

namespace Vessa::UI {
namespace {

constexpr float DEFAULT_SCALE = 0.94f;
constexpr float HOVERED_SCALE = 0.98f;
constexpr float SELECTED_SCALE = 1.05f;
constexpr float SCALE_TWEEN_DURATION = 0.15f;
constexpr Material LOCKED{.tint = Color::Hex(0x8F8378), .greyscale = true};

}  // namespace

ChoiceItem::ChoiceItem(const Emblem& emblem, float height)
    : card(node.Scaled(DEFAULT_SCALE), height, emblem),
      lockImage(AddIcon(card.niche.node, "ui_lock", 72)),
      _selectionMark(AddFocusOutline(node)) {
    card.background.raycastTarget = true;
    lockImage.node.At(0, -14).Hidden();
    AddIcon(_selectionMark, "menu_chosen", 52).node.Anchored(Anchor::topRight).At(10, 10);
}

// Leaves the selection mark as it was, since that is worked out in SetSelected. So lock first,
// then select.
void ChoiceItem::SetLocked(bool locked) {
    _locked = locked;
    lockImage.node.SetActive(locked);
    card.icon.material = locked ? LOCKED : Material{};
    card.niche.material.flash = locked ? Theme::UMBER.WithAlpha(0.6f) : CLEAR;
}

void ChoiceItem::SetSelected(bool selected, bool tween) {
    _selected = selected;
    _selectionMark.SetActive(selected && !_locked);
    ScaleTo(selected ? SELECTED_SCALE : DEFAULT_SCALE, tween);
}

void ChoiceItem::SetHovered(bool over) {
    // The selected card keeps its scale of 1.05 while the pointer comes and goes.
    if (_selected) return;
    if (over) PlaySound("menu_select");
    ScaleTo(over ? HOVERED_SCALE : DEFAULT_SCALE, true);
}

void ChoiceItem::ScaleTo(float scale, bool tween) {
    // A tween still running would go on overwriting the new scale.
    Tweens::KillAll(node);
    if (tween) {
        Tweens::Scale(node, scale, SCALE_TWEEN_DURATION);
    } else {
        node.Scaled(scale);
    }
}

void ChoiceItem::SetNavigationItemSelected(bool selected) {
    // Losing focus ends the hover only; the card stays selected until its screen picks another.
    if (!selected) return OnPointerExit({});
    OnPointerEnter({});
    OnPointerClick({});
}

}  // namespace Vessa::UI
