#pragma once

#include <string>

#include "ui/cards/CardFlight.h"

namespace Vessa::UI {

/// Cards fan out above Vessa and fly to the deck:
/// `CardFlight::Create<RewardCardPackAnim>().StartAnim("sword", 3, 0)`.
class RewardCardPackAnim : public CardFlight {
public:
    void StartAnim(std::string cardName, int count, float delay);

protected:
    virtual Vec2 GetBasePos() const { return VessaPosition(); }
    virtual Node& CreateItem(int i, Vec2 t0);
    /// The last leg, from the fan.
    virtual Tween GetT2Tween(Node& item);
    Node& CreateCard(const std::string& cardName, Vec2 t0);
    Node& CreateMarker(std::string name, Vec2 t0);

private:
    Routine Animate(float delay);
    Vec2 GetT1(int i, Vec2 t1Center) const;

    std::string _cardName;
};

}  // namespace Vessa::UI
