#pragma once

#include "autoplay/driver/Policy.h"
#include "engine/scene/Node.h"

/// What to click next in whatever lies over the board. Neither ever asks for a video.
namespace Vessa::Autoplay::Popups {

struct Click {
    const Node* node = nullptr;
    /// It picks from an offer, which takes a player some thought.
    bool isDecision = false;
};

/// In the open popup: the best offer that is left, then the confirmation.
Click NextClick(Policy& policy);
/// Turns the medals over, then takes them.
const Node& NextClickOnRewards();

}  // namespace Vessa::Autoplay::Popups
