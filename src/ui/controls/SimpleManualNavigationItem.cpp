/*
 * Turns focus changes and presses into events that other code can subscribe to, and wires a button
 * so that a confirm press runs its onClick.
 */
#include "ui/controls/SimpleManualNavigationItem.h"

#include "ui/Widgets.h"

namespace Vessa::UI {

SimpleManualNavigationItem& SimpleManualNavigationItem::AddTo(Button& button) {
    auto& item = button.node.Add<SimpleManualNavigationItem>();
    item.gamepadSelectionObject = &AddFocusOutline(button.node);
    // Interactable is read at each press, so a button disabled after this call ignores confirm
    // too.
    item.onPressed.Add(button, [&button] {
        if (button.interactable) button.onClick();
    });
    return item;
}

void SimpleManualNavigationItem::OnNavigationItemPressed(bool confirmButton) {
    (confirmButton ? onPressed : onBackPressed)();
}

void SimpleManualNavigationItem::SetNavigationItemSelected(bool selected) {
    if (gamepadSelectionObject) gamepadSelectionObject->SetActive(selected);
    (selected ? onPointerEnter : onPointerExit)();
}

}  // namespace Vessa::UI
