#include "ui/popups/ResignPopupContent.h"

#include "core/PlayerController.h"
#include "flow/Game.h"
#include "turn/TurnController.h"
#include "ui/popups/PopupRenderer.h"

namespace Vessa::UI {

using Core::Game;

ResignPopupContent::ResignPopupContent()
    : AbstractPopupContent("resign", {660, 320}),
      text(AddMessage()),
      buttons(AddChoiceButtons({"Answer_keepPlaying", [] { Frame().Close(); }},
                               {"Answer_giveUp", [this] { Resign(); }, ButtonStyle::danger})) {}

void ResignPopupContent::OnEnable() {
    SetLabelKey(text, Game::Instance->run->portalMode ? "Window_Description_resignPortal"
                                                      : "Window_Description_resign");
}

void ResignPopupContent::Resign() {
    Game& game = *Game::Instance;
    Frame().Close();
    // She may have fallen while the question stood. The rescue on offer then decides, with her health as it
    // is.
    if (game.turnController->IsHalted()) return;
    game.playerController->ChangeHealth(-game.run->currentHealth,
                                        {.startTextAnim = false, .allowSurviveSFX = false});
    game.turnController->CheckHealthGameOver(Core::RESIGN);
}

}  // namespace Vessa::UI
