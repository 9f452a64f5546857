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
    /// To be called once a frame. Says what is wrong once the game has stalled.
    std::optional<std::string> Watch(Screen screen, float frameTime);
    /// A frame that the driver was kept from does not count towards the minute in which it must find a click.
    void Excuse() { _sameScreenFor = 0; }

    float SecondsWithoutProgress() const { return _sameRunFor; }

private:
    /// Numbers of which at least one changes with every step that a run takes. The first is the floor.
    using Signs = std::array<std::ptrdiff_t, 6>;

    static Signs ReadSigns();

    Signs _signs{};
    Screen _screen = Screen::busy;
    float _sameRunFor = 0;
    float _sameScreenFor = 0;
    float _timeOnFloor = 0;
};

}  // namespace Vessa::Autoplay
