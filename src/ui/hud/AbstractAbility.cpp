/*
 * Builds a cell whose parts are sized from one edge length, and lets pointer and navigation share
 * two events: gaining the focus counts as hovering, a confirm press as a click.
 */
#include "ui/hud/AbstractAbility.h"

#include "ui/Widgets.h"

namespace Vessa::UI {

AbstractAbility::AbstractAbility(float size)
    : slot(AddPicture(node.Sized(size, size), "ui_slot", Vec2(size))),
      icon(AddAsyncImage(node, "icon", Vec2(size * 0.76f))),
      gamepadSelectionObject(AddFocusOutline(node)),
      _tick(AddIcon(node, "ui_tick", size * 0.4f).node.At(Vec2(size * 0.42f)).Hidden()) {
    node.Add<Control>();
}

void AbstractAbility::SetChosen(bool chosen) {
    slot.sprite = Assets::Get<Sprite>(chosen ? "ui_slot_selected" : "ui_slot");
    _tick.SetActive(chosen);
}

void AbstractAbility::OnNavigationItemPressed(bool confirmButton) {
    if (confirmButton) mouseClickListeners();
}

void AbstractAbility::SetNavigationItemSelected(bool selected) {
    gamepadSelectionObject.SetActive(selected);
    // Losing the focus raises nothing, just as the pointer's leaving does not.
    if (selected) mouseOverListeners();
}

Material AbstractAbility::MaterialFor(bool inEffect) {
    return inEffect ? Material{} : Material{.tint = Color::Hex(0xB0A8A0, 0.55f), .greyscale = true};
}

}  // namespace Vessa::UI
