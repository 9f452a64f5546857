#pragma once

#include "foundation/Vector2I.h"
#include "ui/cards/RewardCardPackAnim.h"

namespace Vessa::UI {

/// Cards taken from a monster, which start from its cell.
class StealCardAnim : public RewardCardPackAnim {
public:
    Vector2I monsterCoords;

private:
    Vec2 GetBasePos() const override;
};

}  // namespace Vessa::UI
