#include "autoplay/driver/Watchdog.h"

#include "core/InPlay.h"
#include "flow/Game.h"

namespace Vessa::Autoplay {
namespace {

constexpr float LONGEST_WAIT = 60;
/// The ending and the credits may run to their end.
constexpr float LONGEST_CINEMATIC = 180;
/// Screens may come and go for so long without the run moving on.
constexpr float LONGEST_DETOUR = 400;
/// Moves that lead nowhere are a stall too.
constexpr float LONGEST_FLOOR = 3600;

}  // namespace

Watchdog::Signs Watchdog::ReadSigns() {
    const Core::Run* run = Core::Game::Instance ? Core::Game::Instance->run.get() : nullptr;
    if (!run) return {};
    return {run->currentFloorIndex,         run->portalHealth,     run->wholeRunTurnNumber,
            std::ssize(run->CurrentHand()), std::ssize(run->deck), run->coins};
}

std::optional<std::string> Watchdog::Watch(Screen screen, float frameTime) {
    const Signs signs = ReadSigns();
    const bool sameFloor = signs.front() == _signs.front();
    const bool sameRun = std::exchange(_signs, signs) == signs;
    const bool sameScreen = std::exchange(_screen, screen) == screen;
    _sameRunFor = sameRun ? _sameRunFor + frameTime : 0;
    _sameScreenFor = sameRun && sameScreen ? _sameScreenFor + frameTime : 0;

    if (_sameScreenFor > (screen == Screen::cinematic ? LONGEST_CINEMATIC : LONGEST_WAIT)) {
        const std::string name = NameOf(screen);
        return "stalled: nothing could be done " + (name.empty() ? "while the game was busy" : "at " + name);
    }
    if (_sameRunFor > LONGEST_DETOUR) return "stalled: the screens lead in a circle";
    _timeOnFloor = sameFloor ? _timeOnFloor + frameTime : 0;
    if (_timeOnFloor > LONGEST_FLOOR) return "stalled: the floor does not end";
    return std::nullopt;
}

}  // namespace Vessa::Autoplay
