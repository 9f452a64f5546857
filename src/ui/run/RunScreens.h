#pragma once

#include "engine/scene/Node.h"

namespace Vessa::UI {

/// Builds what frames a run: the map overlay, the tutorial panel, the spirit-track screen, the
/// game-over panel and the rewards panel.
void BuildRunScreens(Node& scene);

}  // namespace Vessa::UI
