#pragma once

#include "ui/cards/CardFlight.h"

namespace Vessa::UI {

/// The cards of one pack burst out of the chest and fly to the deck.
class OpenChestPackAnim : public CardFlight {
public:
    void StartAnim(const Core::Card& card, int count, float delay);

    /// Where the last chest stood; where Vessa stands if this floor has no such cell.
    static Vec2 GetT0();

private:
    Routine Animate(const Core::Card* card, float delay);
};

}  // namespace Vessa::UI
