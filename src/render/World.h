#pragma once

#include "engine/scene/Node.h"

namespace Vessa::Renderer {

/// Creates the `LevelRenderer` and all that is drawn in the world: camera, background, board and Vessa.
/// Call it before the builders of the interface.
void BuildWorld(Node& scene);

}  // namespace Vessa::Renderer
