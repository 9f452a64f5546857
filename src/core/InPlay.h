#pragma once

#include <string>
#include <string_view>

#include "content/Constants.h"
#include "content/DataManager.h"
#include "core/Level.h"
#include "core/PlayerCardsController.h"
#include "core/PlayerController.h"
#include "core/Profile.h"
#include "core/Run.h"

namespace Vessa::Renderer {
class BoardRenderer;
class LevelRenderer;
class VessaRenderer;
}  // namespace Vessa::Renderer

// Short names for what is in play, so that a rule reads as a sentence. Asking for something that is not
// there, such as the run on the title screen, throws.
namespace Vessa::Core {

class TurnController;

Profile& CurrentProfile();
Run& CurrentRun();
Level& CurrentLevel();
const Floor& CurrentFloor();

const Card& CardNamed(std::string_view name);
inline const Constants& Tuning() {
    return *Constants::Instance;
}
inline const GameModeConstants& ModeTuning() {
    return Constants::GetCurrentGameModeConstants();
}

// These are false where there is no profile or run.
bool HasFriend(std::string_view name);
bool HasMemory(std::string_view name);
bool HasSign(std::string_view name);
bool HasPower(std::string_view name);
/// For the few powers that silence does not stop.
bool HasPowerDespiteSilence(std::string_view name);
bool IsTimedRun();

PlayerController& Player();
PlayerCardsController& PlayerCards();
TurnController& Turns();

Renderer::LevelRenderer& Views();
Renderer::BoardRenderer& BoardView();
Renderer::VessaRenderer& VessaView();
void PlaySFX(std::string_view name);

}  // namespace Vessa::Core
