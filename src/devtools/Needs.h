#pragma once

#include <string_view>

namespace Vessa::UI {

/// What a tool needs of the game before it may touch it. Each includes those before it.
enum class Need {
    profile,
    floor,  ///< A run on the screen, not merely loaded behind the title, with its floor open.
    turn,   ///< The rules are at rest and wait for the player.
};

bool IsMet(Need need);
/// What to tell the developer while it is not met.
std::string_view Explain(Need need);

}  // namespace Vessa::UI
