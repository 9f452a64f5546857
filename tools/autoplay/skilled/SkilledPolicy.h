#pragma once

#include <memory>

#include "autoplay/driver/Dice.h"
#include "autoplay/driver/Policy.h"
#include "autoplay/skilled/Observation.h"
#include "content/Floor.h"

namespace Vessa::Autoplay {

/// Plays to win, with no more knowledge than a good player has: she thinks through this turn and the next.
class SkilledPolicy : public Policy {
public:
    explicit SkilledPolicy(std::uint64_t seed) : _dice(seed) {}

    Move ChooseMove() override;
    float Rate(const Offer& offer) override;

private:
    Move Think();

    Dice _dice;
    const Core::Floor* _floor = nullptr;
    Observation::Notes _notes;
    /// The crystal that she has begun to take.
    std::weak_ptr<Core::Monster> _crystal;
    int _passesInARow = 0;
};

}  // namespace Vessa::Autoplay
