#pragma once

#include <string>
#include <vector>

#include "ui/cards/RewardCardPackAnim.h"

namespace Vessa::UI {

/// Cards that a monster takes away: they fan out and shrink to nothing.
class StolenCardAnim : public RewardCardPackAnim {
public:
    /// One for each card of the flight; an empty name is a theft that failed.
    std::vector<std::string> cardNames;

private:
    Node& CreateItem(int i, Vec2 t0) override;
    Tween GetT2Tween(Node& item) override;
};

}  // namespace Vessa::UI
