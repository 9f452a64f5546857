/*
 * Asks whether to leave the game: one button just closes the popup, the other also tears down the
 * floor and returns to the title screen.
 */
#include "ui/popups/QuitGamePopupContent.h"

#include "flow/Game.h"
#include "flow/RunLifecycle.h"
#include "render/LevelRenderer.h"
#include "ui/popups/PopupRenderer.h"

namespace Vessa::UI {

QuitGamePopupContent::QuitGamePopupContent()
    : AbstractPopupContent("quit", {660, 320}),
      buttons(AddChoiceButtons({"Answer_keepPlaying", [] { Frame().Close(); }},
                               {"Answer_leave", [this] { ExitToMainMenu(); }, ButtonStyle::primary})) {
    AddMessage("Window_Description_quit");
}

void QuitGamePopupContent::ExitToMainMenu() {
    Renderer::LevelRenderer& views = *Renderer::LevelRenderer::Instance;
    // The popup closes first, while the floor and its views still exist.
    Frame().Close();
    Core::Game::Instance->EndFloor();
    views.gameUI->SetActive(false);
    views.Clean();
    Core::GameUtil::BackToTitleScreenAfterGameEnd();
}

}  // namespace Vessa::UI
