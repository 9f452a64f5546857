/*
 * Carries out the player's answer to a rescue offer. SetData stores the cause of the defeat, and
 * both button handlers act on it later. Accepting restarts the floor after a loss of health, gives
 * a chest after an empty deck and simply resumes after the other causes. Giving up applies the
 * game over that was held back.
 */
#include "ui/popups/TolvarHelpPopupContent.h"

#include "audio/AudioController.h"
#include "core/PlayerController.h"
#include "core/rules/Chests.h"
#include "flow/Game.h"
#include "flow/RunLifecycle.h"
#include "render/LevelRenderer.h"
#include "render/board/BoardRenderer.h"
#include "render/vessa/VessaRenderer.h"
#include "save/SaveManager.h"
#include "turn/TurnController.h"
#include "ui/popups/PopupRenderer.h"

namespace Vessa::UI {
namespace {

using Core::Game;
using Renderer::LevelRenderer;

constexpr int RESCUE_CHEST_LIFE = 3;

/// False when the save of the floor's start is lost.
bool RestartFloor() {
    Game& game = *Game::Instance;
    try {
        // Only a SaveError is caught here. On that path the stones keep their count, and the
        // caller falls back to the game over.
        Core::GameUtil::LoadGame(game.LevelBeginSaveName());
    } catch (const Core::DataManagement::SaveError& error) {
        Log::Error("The floor cannot be restarted : {}", error.what());
        return false;
    }
    // Has to follow the load, which brings back the state of the floor's start. Saving under the
    // same name then keeps the stones spent if the floor is loaded again.
    game.playerController->SetTolvarStoneCount(0);
    Core::DataManagement::SaveManager::SaveGame(game.LevelBeginSaveName());
    return true;
}

void GiveChest() {
    Game& game = *Game::Instance;
    Core::GameUtil::OpenChest(Core::ChestType::regular, RESCUE_CHEST_LIFE);
    game.audioController->OnSavedByTolvar(*game.run->CurrentFloor());
    game.playerController->SetTolvarStoneCount(0);
}

}  // namespace

TolvarHelpPopupContent::TolvarHelpPopupContent()
    : AbstractPopupContent("tolvarHelp", {700, 360}),
      infoText(AddMessage("Window_Description_tolvarHelpDead")),
      buttons(
          AddChoiceButtons({"Answer_giveUp", [this] { OnResignButtonPressed(); }},
                           {"Answer_tryAgain", [this] { OnRetryButtonPressed(); }, ButtonStyle::primary})) {
    dismissible = false;
}

void TolvarHelpPopupContent::SetData(GameOverCause gameOverCause) {
    Prepare([this, gameOverCause] {
        // Captured by value, since the preparation may outlast this call's argument.
        _gameOverCause = gameOverCause;
        const bool emptyDeck = gameOverCause == GameOverCause::emptyDeck;
        SetLabelKey(infoText,
                    emptyDeck ? "Window_Description_tolvarHelpEmpty" : "Window_Description_tolvarHelpDead");
        SetLabelKey(LabelOf(buttons.accept), emptyDeck ? "Answer_chest" : "Answer_tryAgain");
    });
}

void TolvarHelpPopupContent::OnRetryButtonPressed() {
    Game& game = *Game::Instance;
    LevelRenderer::Instance->boardRenderer->tolvarHelp->node.SetActive(false);
    Frame().Close();
    LevelRenderer::Instance->vessaRenderer->animator->SetBool("Dead", false);

    // Sadness and time skip both the chest and the restart: the turn just resumes.
    if (_gameOverCause != GameOverCause::health) {
        if (_gameOverCause == GameOverCause::emptyDeck) GiveChest();
        game.turnController->ResumeAfterRescue();
    } else if (RestartFloor()) {
        game.SaveCurrentProfile();
    } else {
        // Without a save to return to, the rescue fails and the original cause ends the run after
        // all.
        game.turnController->ApplyGameOver(_gameOverCause, true);
    }
}

void TolvarHelpPopupContent::OnResignButtonPressed() {
    Game::Instance->turnController->ApplyGameOver(_gameOverCause, true);
    Frame().Close();
}

}  // namespace Vessa::UI
