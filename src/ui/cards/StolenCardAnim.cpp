/*
 * Shows each stolen card by its own name, or a locked card for an empty name, then shrinks it
 * away.
 */
#include "ui/cards/StolenCardAnim.h"

#include "ui/Widgets.h"

namespace Vessa::UI {

Node& StolenCardAnim::CreateItem(int i, Vec2 t0) {
    // `cardNames` needs an entry for each index of the flight; at() throws beyond its end.
    const std::string& name = cardNames.at(static_cast<std::size_t>(i));
    if (!name.empty()) return CreateCard(name, t0);

    Node& marker = CreateMarker("stealFailed", t0);
    AddIcon(marker, "ui_card", 150);
    AddIcon(marker, "ui_lock", 96).node.At(22, -30);
    return marker;
}

Tween StolenCardAnim::GetT2Tween(Node& item) {
    constexpr float VANISH_DURATION = 0.4f;
    return Tweens::Scale(item, 0.0f, VANISH_DURATION).Eased(Ease::inBack);
}

}  // namespace Vessa::UI
