/*
 * Compares each frame with the one before to notice when the move comes to the player, a new
 * screen opens or her health runs out. It runs the checks and prints the trace at those changes,
 * so Watch must see the frames in order.
 */
#include "autoplay/driver/Referee.h"

#include "autoplay/driver/Checks.h"
#include "core/InPlay.h"
#include "flow/Game.h"
#include "foundation/Collections.h"

namespace Vessa::Autoplay {
namespace {

constexpr int FRAMES_BETWEEN_READINGS = 5;

}  // namespace

std::vector<std::string> Referee::Watch(Screen screen) {
    // The tutorial screen can also show while the board is not ready, hence the second test.
    const bool herMove = Utility::IsAnyOf(screen, Screen::board, Screen::tutorial) && BoardWaitsForPlayer();
    // The exchange stands first so that it runs on every frame. Behind herMove it would be
    // skipped, and the old value would never return to false.
    const bool moveBegins = !std::exchange(_wasHerMove, herMove) && herMove;
    if (_traces) TraceEvents(screen);
    if (_traces && moveBegins) TraceState();

    std::vector<std::string> problems;
    if (moveBegins) problems = FindBrokenChecks();
    // Labels are read on frames 5, 10, 15 and so on.
    if (++_frames % FRAMES_BETWEEN_READINGS == 0)
        std::ranges::move(FindMissingTexts(), std::back_inserter(problems));
    return problems;
}

void Referee::TraceEvents(Screen screen) {
    const std::string name = NameOf(screen);
    // An empty name leaves the last one in place, so a floor that returns after a busy spell is
    // not printed again.
    if (!name.empty() && std::exchange(_screenName, name) != name) fmt::print(stderr, "[screen] {}\n", name);

    const Core::Run* run = Core::Game::Instance ? Core::Game::Instance->run.get() : nullptr;
    const bool fallen = run && run->currentHealth <= 0;
    if (!std::exchange(_hadFallen, fallen) && fallen) fmt::print(stderr, "[fall]\n");
}

void Referee::TraceState() {
    const Core::Run& run = Core::CurrentRun();
    const std::tuple turn{Core::CurrentFloor().name, run.wholeRunTurnNumber, run.portalHealth};
    fmt::print(stderr, "[{}] {}", std::exchange(_turn, turn) == turn ? "move" : "turn", DescribeState());
}

}  // namespace Vessa::Autoplay
