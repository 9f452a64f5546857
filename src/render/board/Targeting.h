#pragma once

#include <vector>

#include "content/Card.h"
#include "foundation/Vector2I.h"

namespace Vessa::Renderer {

/// The cells that a card hits when it is aimed at `aim`, in the order in which they are hit.
/// Vessa's own cell is `PLAYER_CELL`.
std::vector<Vector2I> FindTargetedCells(const Core::Card& card, Vector2I aim);

}  // namespace Vessa::Renderer
