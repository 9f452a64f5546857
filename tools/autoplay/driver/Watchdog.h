#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "autoplay/driver/Screen.h"

namespace Vessa::Autoplay {

/// Notices when the game stops getting anywhere.
class Watchdog {
public:
    /// To be called after each frame. Says what is wrong once the game has stalled.
    std::optional<std::string> Watch(Screen screen, float frameTime);

private:
    /// Numbers of which at least one changes with every step forward.
    using Signs = std::array<std::ptrdiff_t, 6>;

    static Signs ReadSigns(Screen screen);

    Signs _signs{};
    float _unchangedFor = 0;
    float _timeOnFloor = 0;
};

}  // namespace Vessa::Autoplay
