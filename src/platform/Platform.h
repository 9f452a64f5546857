#pragma once

#include "engine/scene/Node.h"

namespace Vessa {

/// Adds the platform's services and panels to the game scene, after its title screen has been built.
void BuildPlatform(Node& scene);

}  // namespace Vessa
