#pragma once

#include "engine/scene/Node.h"

namespace Vessa::App {

/// Assembles the scene in which everything after start-up happens. The content must be loaded.
void BuildGameScene(Node& scene);

}  // namespace Vessa::App
