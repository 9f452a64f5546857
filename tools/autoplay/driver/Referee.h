#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "autoplay/driver/Screen.h"

namespace Vessa::Autoplay {

/// Looks the game over whenever the move comes to the player, and reads the labels every few frames.
///
/// Its trace has an entry for each `[screen]` that opens, for the state at each `[turn]` start and before
/// each further `[move]`, and for Vessa's `[fall]`. The soak test reads it to tell what a killed game has
/// lost.
class Referee {
public:
    explicit Referee(bool traces) : _traces(traces) {}

    /// To be called before each frame. Returns what it found wrong.
    std::vector<std::string> Watch(Screen screen);

private:
    void TraceEvents(Screen screen);
    void TraceState();

    const bool _traces;
    int _frames = 0;
    bool _wasHerMove = false;
    bool _hadFallen = false;
    std::string _screenName;
    /// The floor, the turn and the lives on a spirit track.
    std::tuple<std::string, int, int> _turn;
};

}  // namespace Vessa::Autoplay
