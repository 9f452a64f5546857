#pragma once

#include <cstdint>

#include "autoplay/driver/Dice.h"

namespace Vessa::Autoplay {

/// Clicks anywhere at any moment, on a machine that stutters. In the frames that it leaves alone the
/// `Driver` plays on, so that the monkey gets to see the whole game.
class Monkey {
public:
    static constexpr int MOST_LOAD_FRAMES = 12;

    explicit Monkey(std::uint64_t seed) : _dice(~seed) {}

    /// May queue some pointer events; true when it did.
    bool Act();
    /// The length of the next frame.
    float FrameTime();

private:
    Dice _dice;
};

}  // namespace Vessa::Autoplay
