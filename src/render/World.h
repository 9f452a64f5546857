#pragma once

#include "engine/scene/Node.h"

namespace Vessa::Renderer {

/// A floor of more columns gets the wide framing.
inline constexpr int MAX_NARROW_COLUMNS = 4;

/// Creates the `LevelRenderer` and all that is drawn in the world: camera, background, board and Vessa.
/// Call it before the builders of the interface.
void BuildWorld(Node& scene);

}  // namespace Vessa::Renderer
