#pragma once

#include "autoplay/driver/Dice.h"
#include "autoplay/driver/Moves.h"

namespace Vessa::Autoplay {

/// Makes any legal move and takes any offer, but gives up a floor that it cannot leave.
class RandomPolicy : public Policy {
public:
    explicit RandomPolicy(std::uint64_t seed) : _dice(seed) {}

    Move ChooseMove() override {
        return StuckOnTheFloor() ? Move{Move::Kind::resign} : _dice.Pick(LegalMoves());
    }
    float Rate(const Offer&) override { return _dice.Between(0, 1); }

private:
    Dice _dice;
};

}  // namespace Vessa::Autoplay
