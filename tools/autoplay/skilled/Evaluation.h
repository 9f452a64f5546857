#pragma once

#include "autoplay/skilled/Position.h"

namespace Vessa::Autoplay {

/// How well off she is: what she has won and spent, her health, and what the rest of the floor promises.
float Evaluate(const Position& position);

}  // namespace Vessa::Autoplay
