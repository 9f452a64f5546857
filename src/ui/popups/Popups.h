#pragma once

#include "engine/scene/Node.h"

namespace Vessa::UI {

/// Builds the popup frame with the popups of a run into the `LevelRenderer`, and the layers for alerts
/// and tooltips. Screens add their own popups with `PopupRenderer::AddContent`.
void BuildPopups(Node& scene);

}  // namespace Vessa::UI
