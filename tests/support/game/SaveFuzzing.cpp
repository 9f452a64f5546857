/*
 * Writes given bytes as a save, tries to load them and, if a run comes out, plays it through one
 * end of turn. The game advances by stepping the runtime in long frames until it takes input again
 * or the frame limit is reached.
 */
#include "support/game/SaveFuzzing.h"

#include "flow/Game.h"
#include "flow/RunLifecycle.h"
#include "render/LevelRenderer.h"
#include "render/hand/HandRenderer.h"
#include "save/SaveManager.h"
#include "turn/TurnController.h"

namespace Vessa::Testing {
namespace {

// Long frames keep the fuzzer quick. The wait is bounded, since the turn may well end the run.
constexpr float FRAME = 0.25f;
// At 0.25 seconds a frame this allows 40 seconds of game time for one wait.
constexpr int MAX_FRAMES = 160;

bool WaitsForPlayer(const Core::Game& game) {
    const Renderer::LevelRenderer& views = *Renderer::LevelRenderer::Instance;
    // A hand still being dealt has fewer views than cards and does not count as ready.
    return game.run && views.IsInteractionPermitted() && game.turnController->IsPlayerTurn() &&
           views.handRenderer->CardRenderers().size() >= game.run->CurrentHand().size();
}

bool StepToPlayersTurn(Runtime& runtime) {
    const Core::Game& game = *Core::Game::Instance;
    // The run is looked at again before each step, since the step before may have ended it.
    for (int frame = 0; frame < MAX_FRAMES && game.run && !game.RunEnded(); ++frame) {
        runtime.Step(FRAME);
        if (WaitsForPlayer(game)) return true;
    }
    return false;
}

}  // namespace

bool FuzzSave(Runtime& runtime, std::string_view bytes) {
    using namespace Core::DataManagement;
    // Clears what the previous input left behind, so the result depends on these bytes.
    std::filesystem::remove_all(SaveManager::GetDirPath());
    std::filesystem::create_directories(SaveManager::GetDirPath());
    System::WriteFileSynced(SaveManager::GetSaveFilePath("0"), bytes);
    System::WriteFileSynced(SaveManager::GetSaveFilePath("0_lb"), bytes);
    // Only SaveError counts as a refused save; any other exception reaches the caller.
    try {
        SaveManager::LoadGame("0");
    } catch (const SaveError&) {
        return false;
    }

    Core::Game& game = *Core::Game::Instance;
    if (!game.run) return false;
    game.currentProfileIndex = 0;
    game.titleScreen->SetActive(false);
    Core::GameUtil::ContinueGame();
    if (StepToPlayersTurn(runtime)) {
        game.StartOnFloor(game.turnController->EndPlayerTurn());
        // The result is ignored, because the monsters may rightly have ended the run.
        StepToPlayersTurn(runtime);
    }
    return true;
}

}  // namespace Vessa::Testing
