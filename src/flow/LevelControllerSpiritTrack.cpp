// The spirit track: a few puzzle floors with cards and lives of their own, and a reward floor at the end.

#include "audio/AudioController.h"
#include "content/DataManager.h"
#include "core/PlayerCardsController.h"
#include "flow/Game.h"
#include "flow/LevelController.h"
#include "render/LevelRenderer.h"
#include "render/hand/HandRenderer.h"
#include "ui/hud/DeckRenderer.h"
#include "ui/hud/PortalHealthBar.h"
#include "ui/hud/UIManager.h"
#include "ui/run/PortalModeProgressionScreen.h"

namespace Vessa::Core {
namespace {

using Renderer::LevelRenderer;

constexpr CardGain SWAPPED_IN{.handleSpecialCardInBagChange = true};

UI::PortalModeProgressionScreen& ProgressionScreen() {
    return *LevelRenderer::Instance->portalModeProgressionScreen;
}

// Puts a whole new set of cards in play. The run's lists and the hand's views are emptied
// together, so that no view of an old card remains. Null entries are allowed in `hand` but not in
// `deck`.
void ReplaceCards(const std::vector<const Card*>& hand, const std::vector<const Card*>& deck) {
    Game& game = *Game::Instance;
    game.run->deck.clear();
    game.run->hand.clear();
    game.run->temporaryHand.reset();
    LevelRenderer::Instance->handRenderer->Clean();
    for (const Card* card : hand) {
        if (card) game.playerCardsController->AddCardToHand(*card, SWAPPED_IN);
    }
    for (const Card* card : deck) game.playerCardsController->AddCardToDeck(card->name, SWAPPED_IN);
    LevelRenderer::Instance->deckRenderer->UpdateCardCount();
}

}  // namespace

std::vector<const Floor*> LevelController::ChooseSpiritTrackFloors(int portal) {
    const Chapter& puzzles = *Content().FindChapterByName("puzzle");
    std::vector<const Floor*> floors;
    for (int k = 0; k < Constants::Instance->PORTAL_LEVEL_COUNT; ++k) {
        // The level rises by one with each floor: with `portal` 2 and three floors, the draws are
        // from levels 1, 2 and 3. Each of these levels needs at least one floor in the puzzle
        // chapter, or `at` throws.
        const std::vector<const Floor*> candidates = puzzles.FindFloorsByLvl(portal - 1 + k);
        const int drawn = Random::Range(0, static_cast<int>(candidates.size()));
        floors.push_back(candidates.at(static_cast<std::size_t>(drawn)));
    }
    return floors;
}

void LevelController::StartSpiritTrack() {
    Run& run = *Game::Instance->run;
    run.portalFloors = ChooseSpiritTrackFloors(run.CurrentFloor()->portal);
    run.currentSecretLevel = nullptr;
    run.portalCurrentFloorIndex = 0;
    // One entry for each puzzle floor. The reward floor has none, since it is not part of
    // `portalFloors`.
    run.cristalPicked.assign(run.portalFloors.size(), false);
    ProgressionScreen().SetTriangleParticlesColor(false);
    StartNewLevel(*run.portalFloors.front(), true);
    // Follows StartNewLevel, so the old floor is ended and its card selection dropped before the
    // run counts as being in the spirit track.
    EnterPortal();
}

void LevelController::EnterPortal() {
    Run& run = *Game::Instance->run;
    run.portalMode = true;
    run.portalHealth = Constants::Instance->PORTAL_MAX_HEALTH;
    for (const CardPtr& card : run.hand) {
        // The hand is saved as content cards found by name, so only which cards were held comes
        // back, not what happened to them in play. The list is appended to and relies on
        // ExitPortal having emptied it.
        run.handBeforePortal.push_back(Content().FindCardByName(card->name));
    }
    run.deckBeforePortal = run.deck;
}

void LevelController::OnPortalLevelStart(const Floor& portalFloor) {
    // Every build of a spirit-track floor deals the floor's own cards with an empty deck, so a
    // restart gives the same hand again.
    ReplaceCards(portalFloor.cards, {});
}

void LevelController::OnPortalLevelCompleted(bool cristalPicked) {
    Run& run = *Game::Instance->run;
    // Records the crystal under the finished floor's index, then moves on. On a track of three
    // floors, finishing the last one raises the index from 2 to 3, which starts the reward floor.
    run.cristalPicked.at(static_cast<std::size_t>(run.portalCurrentFloorIndex++)) = cristalPicked;
    ProgressionScreen().SetTriangleParticlesColor(false);

    if (run.portalCurrentFloorIndex >= std::ssize(run.portalFloors)) {
        // The reward floor is looked up in the run's chapter and replaces the entry that the track
        // was entered from. GoToNextFloor then continues after it as after any other floor.
        const Floor*& entry = run.floors.at(static_cast<std::size_t>(run.currentFloorIndex));
        const Floor* reward = run.chapter->FindFloorByName(entry->PortalRewardName());
        if (!reward) {
            Log::Error("Floor {} has a spirit track but no reward floor", entry->name);
            // The player's cards have to be back before the next ordinary floor begins.
            ExitPortal();
            GoToNextFloor();
            return;
        }
        entry = reward;
    }
    StartNewLevel(*run.CurrentFloor(), true);
}

void LevelController::OnPortalModeRestartLevel() {
    ProgressionScreen().SetTriangleParticlesColor(true);
    // Neither the floor index nor the crystals already recorded change, so only this floor is
    // repeated.
    StartNewLevel(*Game::Instance->run->CurrentFloor(), true);
}

void LevelController::OnPortalModeFailed() {
    Game::Instance->EndFloor();
    // No new floor is started here, so the flag that StartNewLevel would raise is raised by hand
    // and blocks the stairs.
    _betweenFloors = true;
    ExitPortal();
    ProgressionScreen().SetTriangleParticlesColor(true);
    ProgressionScreen().Open();
}

void LevelController::ExitPortal() {
    Run& run = *Game::Instance->run;
    run.portalMode = false;
    LevelRenderer::Instance->uiManager->bottomLeftHUD.SetActive(true);
    LevelRenderer::Instance->portalHealthBar->node.SetActive(false);
    // The exchange hands the saved cards over and leaves both lists empty for the next track.
    ReplaceCards(std::exchange(run.handBeforePortal, {}), std::exchange(run.deckBeforePortal, {}));
}

void LevelController::OnPortalModeProgressionScreenOpen() {
    LevelRenderer::Instance->gameUI->SetActive(false);
    Game::Instance->audioController->OnOpenMap(*Game::Instance->run->CurrentFloor());
}

void LevelController::OnPortalModeProgressionScreenClose() {
    Game::Instance->audioController->OnCloseMap();
    // After a failed track the next floor is being announced by now, and opens by itself.
    if (!Game::Instance->run->portalMode) return;
    EndAnnouncement([this] {
        Game& game = *Game::Instance;
        // The reward floor is played with the player's own cards. EndAnnouncement has waited for
        // the board, so the floor's cards were dealt before this and cannot overwrite the ones
        // given back.
        if (game.run->CurrentFloor()->IsPortalModeReward()) ExitPortal();
        LevelRenderer::Instance->SetFloorFxEnabled(true);
        game.StartOnFloor(NewLevelAnimationSequence());
    });
}

}  // namespace Vessa::Core
