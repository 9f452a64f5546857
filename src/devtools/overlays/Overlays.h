#pragma once

#include "engine/scene/Node.h"

namespace Vessa {

/// Fills `root` with a window of all the overlays, beside which the game stays playable.
void BuildOverlays(Node& root);

}  // namespace Vessa
