/*
 * Passes a sound's name to the running game's audio controller, once both exist.
 */
#include "audio/AudioController.h"
#include "flow/Game.h"
#include "ui/Widgets.h"

namespace Vessa::UI {

void PlaySound(std::string_view name) {
    const Core::Game* game = Core::Game::Instance;
    if (game && game->audioController) game->audioController->PlaySFX(name);
}

}  // namespace Vessa::UI
