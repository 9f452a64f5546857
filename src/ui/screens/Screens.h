#pragma once

#include "engine/scene/Node.h"

namespace Vessa::UI {

/// Builds the screens outside a run into the `LevelRenderer`, all hidden, and adds their popups to the
/// popup frame, which must exist.
void BuildScreens(Node& scene);

}  // namespace Vessa::UI
