/*
 * Decides from the live state of the game whether a tool may act, and supplies the message for
 * when it may not. The checks run from the weakest need to the strongest and stop at the one asked
 * for. Nothing is stored, so an answer holds only for the moment of the call.
 */
#include "devtools/Needs.h"

#include "flow/Game.h"
#include "flow/LevelController.h"
#include "render/LevelRenderer.h"
#include "turn/TurnController.h"

namespace Vessa::UI {

bool IsMet(Need need) {
    const Core::Game* game = Core::Game::Instance;
    const Renderer::LevelRenderer* views = Renderer::LevelRenderer::Instance;
    // Tools also ask when they are hidden by the end of the scene.
    if (!game || !views || !game->IsActive() || !game->profile) return false;
    if (need == Need::profile) return true;

    // The run is tested first, so a game without one is not asked about its floor.
    const bool onFloor = game->run && !game->RunEnded() && views->gameUI->ActiveSelf() &&
                         game->levelController->newLevelLoaded && !game->levelController->IsBetweenFloors();
    // Without an open floor this also answers for a turn, with false.
    if (!onFloor || need == Need::floor) return onFloor;
    return views->IsInteractionPermitted() && !game->turnController->IsBoardChanging();
}

std::string_view Explain(Need need) {
    switch (need) {
        case Need::profile: return "This needs a profile.";
        case Need::floor: return "This needs a floor in progress.";
        case Need::turn: return "This needs a floor in progress, on Vessa's turn.";
    }
    return {};
}

}  // namespace Vessa::UI
