#pragma once

#include <string_view>

#include "engine/Runtime.h"

namespace Vessa::Testing {

/// Offers the bytes as a save to a game that stands at its title screen. A run that loads is continued
/// and its turn is ended, so that the monsters act. False when there was nothing to play.
bool FuzzSave(Runtime& runtime, std::string_view bytes);

}  // namespace Vessa::Testing
