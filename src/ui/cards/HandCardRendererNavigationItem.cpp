/*
 * Shows the focus outline and passes focus on to the card's pointer handlers, so a focused card
 * obeys the same interaction checks as a hovered one.
 */
#include "ui/cards/HandCardRendererNavigationItem.h"

#include "ui/Widgets.h"
#include "ui/cards/CardRenderer.h"

namespace Vessa::UI {

HandCardRendererNavigationItem::HandCardRendererNavigationItem(CardRenderer& view)
    : cardRenderer(view), gamepadSelectionObject(AddFocusOutline(view.holder)) {}

void HandCardRendererNavigationItem::SetNavigationItemSelected(bool selected) {
    gamepadSelectionObject.SetActive(selected);
    if (selected) {
        cardRenderer.OnPointerEnter({});
    } else {
        cardRenderer.OnPointerExit({});
    }
}

}  // namespace Vessa::UI
