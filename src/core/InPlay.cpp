/*
 * Gives rule code references to the parts of the running game, looked up again on every call so
 * that nothing here can go stale. The profile, run, board and floor pass through one null check
 * that throws std::logic_error, and an unknown card name throws std::out_of_range. Controllers and
 * views are dereferenced directly, so they must exist before they are asked for.
 */
#include "core/InPlay.h"

#include <stdexcept>

#include "audio/AudioController.h"
#include "content/DataManager.h"
#include "flow/Game.h"
#include "foundation/Collections.h"
#include "render/LevelRenderer.h"

namespace Vessa::Core {
namespace {

template <class T>
T& Require(T* thing, std::string_view what) {
    if (!thing) throw std::logic_error(fmt::format("There is no {}", what));
    return *thing;
}

}  // namespace

Profile& CurrentProfile() {
    return Require(Game::Instance->profile.get(), "profile");
}

Run& CurrentRun() {
    return Require(Game::Instance->run.get(), "run");
}

Level& CurrentLevel() {
    return Require(Game::Instance->level.get(), "board");
}

// The run is checked first, so without one the error names the run and not the floor.
const Floor& CurrentFloor() {
    return Require(CurrentRun().CurrentFloor(), "floor");
}

const Card& CardNamed(std::string_view name) {
    const Card* card = Content().FindCardByName(name);
    if (!card) throw std::out_of_range(fmt::format("There is no card named '{}'", name));
    return *card;
}

// ActiveFriends is empty in portal mode, so every friend counts as absent there, even one the
// profile holds.
bool HasFriend(std::string_view name) {
    const auto& profile = Game::Instance->profile;
    return profile && Utility::Contains(profile->ActiveFriends(), name);
}

bool HasMemory(std::string_view name) {
    const auto& profile = Game::Instance->profile;
    return profile && Utility::Contains(profile->ActiveMemories(), name);
}

bool HasSign(std::string_view name) {
    const auto& profile = Game::Instance->profile;
    return profile && profile->HasSign(name);
}

// The player controller adds the silence test and then comes back to HasPowerDespiteSilence for
// the list itself.
bool HasPower(std::string_view name) {
    return Player().HasActivePower(name);
}

// Reads the run directly instead of through CurrentRun, which would throw where this must answer
// false.
bool HasPowerDespiteSilence(std::string_view name) {
    const auto& run = Game::Instance->run;
    return run && Utility::Contains(run->ActivePowers(), name);
}

bool IsTimedRun() {
    const auto& profile = Game::Instance->profile;
    return profile && profile->runType == RunType::Chronos;
}

PlayerController& Player() {
    return *Game::Instance->playerController;
}

PlayerCardsController& PlayerCards() {
    return *Game::Instance->playerCardsController;
}

TurnController& Turns() {
    return *Game::Instance->turnController;
}

Renderer::LevelRenderer& Views() {
    return *Renderer::LevelRenderer::Instance;
}

Renderer::BoardRenderer& BoardView() {
    return *Views().boardRenderer;
}

Renderer::VessaRenderer& VessaView() {
    return *Views().vessaRenderer;
}

void PlaySFX(std::string_view name) {
    Game::Instance->audioController->PlaySFX(name);
}

}  // namespace Vessa::Core
