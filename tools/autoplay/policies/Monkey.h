#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "autoplay/driver/Dice.h"
#include "autoplay/driver/Screen.h"
#include "engine/core/Math.h"

namespace Vessa::Autoplay {

/// Clicks anywhere at any moment, on a machine that stutters. In the frames that it leaves alone the
/// `Driver` plays on, so that the monkey gets to see the whole game. Its temper comes with the seed: a mild
/// one lasts to the deepest floors, and a wild one is hardly ever out of the menus.
class Monkey {
public:
    static constexpr int MOST_LOAD_FRAMES = 12;
    /// For so long it stays on after its run, and may well start another.
    static constexpr float SECONDS_AFTER_THE_RUN = 40;

    explicit Monkey(std::uint64_t seed);

    /// May queue some pointer events. True when this frame is the monkey's.
    bool Act(Screen screen, float secondsWithoutProgress);
    /// The length of the next frame.
    float FrameTime();

private:
    enum class Mood {
        /// Only repeats a click of the driver's now and then.
        calm,
        /// Clicks all over the screen while the driver plays.
        restless,
        /// Holds the driver off and tries the controls that it knows least.
        curious,
    };

    void ChangeMood(Screen screen);
    void Poke(Vec2 point);
    Vec2 Anywhere();
    std::optional<Vec2> PickControl();

    Dice _dice;
    /// From 0 to 1.
    const float _wildness;
    /// Whether it aims at the buttons that throw a run away.
    const bool _reckless;
    Mood _mood = Mood::calm;
    float _moodLeft = 0;
    float _readingLeft = 0;
    Screen _screen = Screen::busy;
    std::string _popup;
    Vec2 _pointer{0};
    /// By the control's path.
    std::map<std::string, int> _visits;
};

}  // namespace Vessa::Autoplay
