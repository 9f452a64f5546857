/*
 * Runs a scripted sequence one step at a time and tells the input code what the player may touch
 * meanwhile. StartSequence shows the first step; a matching OnAction leads through
 * ValidateCurrentStep to NextStep, which pauses, moves the index on and shows the next message, or
 * closes the tutorial after the last. CurrentStep is null during that pause, and this one fact
 * blocks both input and further reports. Update runs beside this path: it moves the mask when its
 * target changes and gives up a step that stays impossible.
 */
#include "flow/TutorialController.h"

#include <algorithm>

#include "content/DataManager.h"
#include "core/PlayerCardsController.h"
#include "core/RunInit.h"
#include "core/rules/Board.h"
#include "core/rules/MonsterUtil.h"
#include "flow/Game.h"
#include "flow/LevelController.h"
#include "flow/TutorialSteps.h"
#include "render/LevelRenderer.h"
#include "render/hand/HandRenderer.h"
#include "ui/hud/EndTurnbutton.h"
#include "ui/hud/HealthBar.h"
#include "ui/hud/RerollButton.h"
#include "ui/hud/UIManager.h"
#include "ui/popups/PopupRenderer.h"
#include "ui/run/SkipTutorial.h"
#include "ui/run/TutorialMessagePanel.h"

namespace Vessa::Core {
namespace {

using Renderer::LevelRenderer;
using enum TutorialController::StateType;

/// How long a step may be out of the player's reach before the tutorial gives it up.
constexpr float PATIENCE = 2;

UI::TutorialMessagePanel& Panel() {
    return *LevelRenderer::Instance->tutorialMessagePanel;
}

// Serves both as a condition for starting the lesson and as the clock gate in Update: time spent
// in a popup, between floors or with the input closed does not count against a step.
bool PlayerHasTheMove() {
    const LevelRenderer& views = *LevelRenderer::Instance;
    return views.IsInteractionPermitted() && !views.popupRenderer->IsOpen() &&
           !Game::Instance->levelController->IsBetweenFloors();
}

}  // namespace

TutorialController::TutorialController()
    : defaultTutorialSequence(TutorialSteps::Read("default")),
      spiritTrackTutoSequence(TutorialSteps::Read("spiritTrack")),
      spiritTrackRewardSequence(TutorialSteps::Read("spiritTrackReward")),
      spiritTrackRewardAllCoinSequence(TutorialSteps::Read("spiritTrackRewardAllCoin")) {}

const TutorialController::TutorialData* TutorialController::CurrentStep() const {
    if (!IsActive() || _betweenSteps) return nullptr;
    return &_currentSequence[static_cast<std::size_t>(_currentSequenceIndex)];
}

void TutorialController::StartSequence(Sequence sequence) {
    // This comes before the test for an empty sequence, so starting an empty one still ends the
    // tutorial that is running.
    Abort();
    if (sequence.empty()) return;
    _currentSequence = std::move(sequence);
    _currentSequenceIndex = 0;
    Game::Instance->run->tutorialActive = true;
    LevelRenderer::Instance->endTurnButton->SetVisible(false);
    Panel().skip.node.SetActive(true);
    ContinueTutorial();
}

void TutorialController::StartTutorial() {
    Game& game = *Game::Instance;
    Run& run = *game.run;
    LevelRenderer& views = *LevelRenderer::Instance;
    // All the tests come before the first change, so a refused start leaves the hand, deck and
    // crowns as they were.
    if (IsActive() || !PlayerHasTheMove() || !CanPlayTutorial(run)) return;

    run.tutorialActive = true;
    for (const MonsterPtr& monster : GameUtil::AllMonsters()) {
        if (monster->crown != Monster::Crown::noCrown)
            MonsterUtil::SetCrown(monster, Monster::Crown::noCrown);
    }
    game.playerCardsController->OnCardSelected(nullptr);
    // The exchange empties the hand before the loop runs. What enters the deck is the card that
    // the content holds under the same name, not the one that was in the hand.
    for (const CardPtr& card : std::exchange(run.hand, {})) {
        run.deck.push_back(Content().FindCardByName(card->name));
    }
    // The deck has to be prepared before the draw, because the SELECT_CARD steps point at cards by
    // their index in the hand.
    RunInit::PrepareDeckForTutorial(run);
    views.handRenderer->Clean();
    game.playerCardsController->DrawToHandLimit();

    howToPlayObject->SetActive(false);
    views.uiManager->SetTopUIOpen(false, true);
    StartSequence(defaultTutorialSequence);
    // The reroll button looks at the tutorial only when it is told something.
    views.rerollButton->SetInteractionPermitted(true);
}

bool TutorialController::CanPlayTutorial(const Run& run) {
    const auto owned = [&run](std::string_view name) {
        const auto named = [name](const auto& card) { return card->name == name; };
        return std::ranges::count_if(run.hand, named) + std::ranges::count_if(run.deck, named);
    };
    // Hand and deck count together: two swords in the hand and one in the deck are enough. Cards
    // held anywhere else are not counted.
    return owned("axe") >= 1 && owned("arrow") >= 1 && owned("sword") >= 3;
}

void TutorialController::ContinueTutorial() {
    if (const TutorialData* step = CurrentStep()) ApplyTutorialData(*step);
}

void TutorialController::ApplyTutorialData(const TutorialData& step) {
    const TutorialSteps::Target target = TutorialSteps::FindTarget(step);
    // Kept so that Update can tell when the step's target has become another node, or has gone.
    _target = target.node;
    _stepShown = true;
    LevelRenderer::Instance->healthBar->waveObject.SetActive(!step.hideHealthWave);
    // The two offsets add up: a cell's (0, 25) with a step's own (10, -5) moves the mask by (10,
    // 20). Without a target the message is still shown.
    Panel().Show({.textKey = step.textKey,
                  .showOverlay = step.showOverlay,
                  .showButton = step.stateType == MESSAGE_AND_BUTTON,
                  .maskOverObject = target.node,
                  .maskPosDelta = target.offset + step.additionalPosDelta,
                  .maskSize = step.maskSize});
}

void TutorialController::CloseTutorial() {
    if (!IsActive()) return;
    Abort();
    LevelRenderer& views = *LevelRenderer::Instance;
    // While cards or monsters act, the turn itself opens the gate when they are done.
    if (views.IsInteractionPermitted()) views.SetInteractionPermitted(true, true);
    // StartSequence hid this button, and it comes back only if the reroll button is not showing.
    views.endTurnButton->SetVisible(!views.rerollButton->IsVisible());
}

void TutorialController::Abort() {
    // The flag is cleared even when no sequence is active, so a run cannot keep it without a
    // tutorial behind it.
    if (Game::Instance->run) Game::Instance->run->tutorialActive = false;
    if (!IsActive()) return;
    // A pending NextStep has to be cancelled along with the reset. If it resumed later, it would
    // raise the index from -1 to 0 and bring the old sequence back, since the steps themselves are
    // not cleared.
    _nextStep.Cancel();
    _currentSequenceIndex = -1;
    _betweenSteps = false;
    _stepShown = false;
    _impossibleFor = 0;
    LevelRenderer::Instance->healthBar->waveObject.SetActive(true);
    Panel().Hide();
    Panel().ResetClick();
    Panel().skip.node.SetActive(false);
}

void TutorialController::OnFloorEnded() {
    // In the pause after step 4 it is step 5 that counts. Without a tutorial, -1 becomes the
    // largest size_t, fails the bounds test and ends in a harmless Abort.
    const auto awaited = static_cast<std::size_t>(_currentSequenceIndex) + (_betweenSteps ? 1 : 0);
    if (awaited < _currentSequence.size() && _currentSequence[awaited].stateType == LEVEL_CREATED) return;
    Abort();
}

void TutorialController::OnAction(StateType type, std::string_view actionData) {
    const TutorialData* step = CurrentStep();
    if (step && step->stateType == type && TutorialSteps::IsEndedBy(*step, actionData)) ValidateCurrentStep();
}

void TutorialController::ValidateCurrentStep() {
    // A second call during the pause finds no current step, so one step cannot be ended twice.
    if (CurrentStep()) _nextStep = StartTask(NextStep());
}

void TutorialController::ValidateCurrentStepNextFrame() {
    // The step is looked up when the call runs, not when it is requested.
    CallAfter(0, [this] { ValidateCurrentStep(); }, &Game::Instance->floorScope);
}

Routine TutorialController::NextStep() {
    // Read before _betweenSteps is set, because from then on CurrentStep returns null. A pause of
    // -1 keeps the panel and does not wait, 0 hides it and does not wait, and 0.5 hides it for
    // half a second.
    const float pause = CurrentStep()->pauseAfterFadeout;
    _betweenSteps = true;
    _stepShown = false;
    _impossibleFor = 0;
    if (pause != TutorialData::KEEP_PANEL) Panel().Hide();
    if (pause > 0) co_await Seconds(pause);

    // With three steps, index 2 is the last: 2 + 1 reaches the size and the tutorial closes.
    if (_currentSequenceIndex + 1 >= std::ssize(_currentSequence)) {
        CloseTutorial();
        co_return;
    }
    ++_currentSequenceIndex;
    _betweenSteps = false;
    // A silent step becomes current without its message. _stepShown stays false, so Update does
    // not show it either, yet its action still ends it.
    if (pause != TutorialData::SILENT_NEXT_STEP) ContinueTutorial();
    Panel().ResetClick();
}

void TutorialController::Update() {
    const TutorialData* step = CurrentStep();
    if (!step) return;
    // Cards are dealt and monsters step forward while a message is up.
    if (_stepShown && TutorialSteps::FindTarget(*step).node != _target) ApplyTutorialData(*step);

    const bool impossible = PlayerHasTheMove() && !TutorialSteps::CanBeDone(*step);
    // Only an unbroken stretch counts: after 1.9 seconds, a single frame in which the step can be
    // done starts the count again from zero.
    _impossibleFor = impossible ? _impossibleFor + Time::Delta() : 0;
    if (_impossibleFor > PATIENCE) GetPastImpossibleStep();
}

// Companions, powers and the player's own choices can all lead the floor away from the script.
void TutorialController::GetPastImpossibleStep() {
    const StateType type = CurrentStep()->stateType;
    // Crystals and chests can be skipped without harm to the rest of the script, so only this step
    // is passed over. Any other impossible step closes the whole tutorial.
    if (type == PICK_UP_ALL_CRISTALS || type == OPEN_CHEST) {
        ValidateCurrentStep();
    } else {
        CloseTutorial();
    }
}

bool TutorialController::Allows(StateType type) const {
    const TutorialData* step = CurrentStep();
    // In the pause between steps a tutorial is active but has no step, so the answer is no for
    // every type.
    return !IsActive() || (step && step->stateType == type);
}

bool TutorialController::CanInteractWithBoardCell(int i, int j) const {
    if (!IsActive()) return true;
    const TutorialData* step = CurrentStep();
    const MonsterPtr monster = GameUtil::MonsterAt({i, j});
    return step && monster && TutorialSteps::Accepts(*step, *monster);
}

bool TutorialController::CanInteractWithCardRenderer(const Card& card) const {
    if (!IsActive()) return true;
    if (!Allows(SELECT_CARD)) return false;
    // Allows has just confirmed that there is a step. The comparison is by name, so when the
    // script wants one sword, any sword in the hand will do.
    const CardPtr wanted = TutorialSteps::HandCard(CurrentStep()->stateData);
    return wanted && wanted->name == card.name;
}

}  // namespace Vessa::Core
