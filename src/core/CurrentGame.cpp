// The members of the state model whose answer depends on the game being played.

#include <stdexcept>

#include "content/Constants.h"
#include "flow/Game.h"

namespace Vessa::Core {
namespace {

// Without a game or a run, the names come back as they are. The empty list is static because the
// caller gets a reference, which would dangle if the list were local.
const std::vector<std::string>& OutsidePortal(const std::vector<std::string>& names) {
    static const std::vector<std::string> none;
    const Run* run = Game::Instance ? Game::Instance->run.get() : nullptr;
    return run && run->portalMode ? none : names;
}

}  // namespace

const std::vector<std::string>& Profile::ActiveMemories() const {
    return OutsidePortal(activeMemories);
}

const std::vector<std::string>& Profile::ActiveFriends() const {
    return OutsidePortal(activeFriends);
}

// A missing run or floor gives 0, so a search limited to the board then finds nothing.
int Level::RowsOnBoard() {
    const Floor* floor = Game::Instance->run ? Game::Instance->run->CurrentFloor() : nullptr;
    return floor ? floor->action : 0;
}

// Having no profile is a logic_error, while a mode that the loaded constants lack is an
// out_of_range.
const GameModeConstants& Constants::GetCurrentGameModeConstants() {
    if (!Game::Instance->profile) throw std::logic_error("There is no game mode without a profile");
    const GameMode mode = Game::Instance->profile->gameMode;
    if (const GameModeConstants* entry = Instance->GetGameModeConstants(mode)) return *entry;
    throw std::out_of_range("Constants.xml has no game mode " + std::string(NameOf(mode)));
}

}  // namespace Vessa::Core
