#pragma once

#include <string>

#include "content/Card.h"
#include "foundation/Vector2I.h"

namespace Vessa::Autoplay {

/// One decision at the board.
struct Move {
    enum class Kind { play, take, endTurn, reroll, resign };

    friend bool operator==(const Move&, const Move&) = default;

    Kind kind = Kind::endTurn;
    /// The card of the hand to play.
    Core::CardPtr card = nullptr;
    /// Where the card is aimed, or the front cell that is clicked.
    Vector2I cell = PLAYER_CELL;
};

/// One of the things that a chest, a level-up or a shrine holds out.
struct Offer {
    enum class Kind { pack, skill, power };

    Kind kind = Kind::pack;
    std::string name;
    /// The cards in a pack.
    int quantity = 0;
};

/// Makes the player's decisions by looking at the game. The `Driver` turns them into clicks.
class Policy {
public:
    virtual ~Policy() = default;

    /// One of `LegalMoves()`, of which there is at least one, or her resignation.
    virtual Move ChooseMove() = 0;
    /// The offer that is rated highest is taken.
    virtual float Rate(const Offer& offer) = 0;
};

}  // namespace Vessa::Autoplay
