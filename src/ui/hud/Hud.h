#pragma once

#include "engine/scene/Node.h"

namespace Vessa::UI {

/// Builds the widgets of a run into the `LevelRenderer`, under a hidden `gameUI`.
void BuildHud(Node& scene);

}  // namespace Vessa::UI
