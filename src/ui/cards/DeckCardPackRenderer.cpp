/*
 * Shows a stack of equal cards with a count badge, and lets gamepad focus stand in for the
 * pointer: confirming acts as a click, and focus drives the highlight and the hover listeners.
 */
#include "ui/cards/DeckCardPackRenderer.h"

#include "ui/cards/CountBadge.h"

namespace Vessa::UI {

void DeckCardPackRendererNavigationItem::OnNavigationItemPressed(bool confirmButton) {
    if (confirmButton) cardPackRenderer.OnPointerClick({});
}

void DeckCardPackRendererNavigationItem::SetNavigationItemSelected(bool selected) {
    cardPackRenderer.highlight.SetActive(selected);
    cardPackRenderer.mouseOverListeners(cardPackRenderer, selected);
}

// The count is at the left, which stays in view when the next stack overlaps this one.
DeckCardPackRenderer::DeckCardPackRenderer(const FanStyle& style)
    : CardPackRenderer(style),
      navigationItem(node.Add<DeckCardPackRendererNavigationItem>(*this)),
      _count(AddCountBadge(node, {-42, -84}, 40)) {}

void DeckCardPackRenderer::SetData(const Core::Card& card, int quantity) {
    CardPackRenderer::SetData(card, quantity);
    _count.text = std::to_string(quantity);
}

// The badge grows against the shrinking of the stack: at scale 0.5 it is enlarged 1.4 times and so
// appears at 0.7. From 0.7 upwards it keeps its own size.
void DeckCardPackRenderer::KeepCountReadable(float scale) {
    constexpr float SMALLEST_READABLE_SCALE = 0.7f;
    _count.node.Parent()->Scaled(std::max(1.0f, SMALLEST_READABLE_SCALE / scale));
}

float DeckCardPackRenderer::GetWidth() const {
    return OverallDx() + Theme::CARD_SIZE.x;
}

}  // namespace Vessa::UI
