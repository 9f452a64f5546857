#pragma once

#include "engine/scene/Node.h"

namespace Vessa::UI {

/// Builds the screens outside a run into the `LevelRenderer`, all hidden: the title screen, the
/// statistics and the notice that Nightmare is unlocked.
void BuildScreens(Node& scene);

}  // namespace Vessa::UI
