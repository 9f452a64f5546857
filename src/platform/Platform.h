#pragma once

#include "engine/scene/Node.h"

namespace Vessa {

/// Adds the platform's services and panels to the game scene, after its title screen has been built.
void BuildPlatform(Node& scene);

/// Takes the offers to revive and to skip a floor off the screen, unanswered.
void WithdrawVideoOffers();

}  // namespace Vessa
