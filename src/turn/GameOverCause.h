#pragma once

namespace Vessa::Core {

enum class GameOverCause {
    emptyDeck,
    sadness,  ///< Only poison cards are left.
    health,
    time,
};

}  // namespace Vessa::Core
