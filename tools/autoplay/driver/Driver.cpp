/*
 * Plays by tapping nodes, choosing the next one from the kind of screen that is showing. Screens
 * with one way on get a fixed target, menus and popups are worked out by their own helpers, and on
 * the board the policy picks a move that is then carried out over several calls. Such a move is
 * kept between calls until its last click lands, the screen changes or patience runs out. Two
 * clocks shape the pace: one spaces out clicks, the other measures how long the game has been
 * waiting for a decision.
 */
#include "autoplay/driver/Driver.h"

#include "autoplay/driver/Moves.h"
#include "autoplay/driver/Popups.h"
#include "core/InPlay.h"
#include "core/rules/Board.h"
#include "flow/CinematicController.h"
#include "flow/Game.h"
#include "flow/LevelController.h"
#include "flow/TutorialSteps.h"
#include "platform/AdRevivePanel.h"
#include "platform/StoreStartup.h"
#include "render/LevelRenderer.h"
#include "render/board/BoardCell.h"
#include "render/board/BoardRenderer.h"
#include "render/hand/HandRenderer.h"
#include "ui/cards/CardRenderer.h"
#include "ui/hud/EndTurnbutton.h"
#include "ui/hud/PlusButton.h"
#include "ui/hud/RerollButton.h"
#include "ui/hud/UIManager.h"
#include "ui/popups/PopupRenderer.h"
#include "ui/popups/ResignPopupContent.h"
#include "ui/popups/TolvarHelpPopupContent.h"
#include "ui/run/CinematicScreen.h"
#include "ui/run/MapUI.h"
#include "ui/run/TutorialMessagePanel.h"

namespace Vessa::Autoplay {
namespace {

using namespace Core;

/// Between two clicks, and between two tries to reach something that is covered.
constexpr double CLICK_INTERVAL = 0.15;
/// A move that cannot be clicked for so long is thought over.
constexpr double PATIENCE = 2;
constexpr int MOST_RESCUES_ON_A_FLOOR = 3;

const Node* FirstButtonOf(const Node& dialog) {
    return &dialog.GetInChildren<Button>()->node;
}

// The skip button may not be showing yet; until it is, the click goes to the background.
const Node* NextClickInCinematic() {
    const UI::CinematicScreen& stage = Game::Instance->cinematicController->screen;
    return stage.skipButtonObject.ActiveInHierarchy() ? &stage.skipButtonObject : &stage.background.node;
}

// A message that waits to be confirmed goes before the target of the step. Without a step the
// result is null, which makes Click wait and try again.
const Node* NextClickInTutorial() {
    const Node& confirm = Views().tutorialMessagePanel->confirmButton;
    if (confirm.ActiveInHierarchy()) return &confirm;
    const TutorialSteps::Step* step = Game::Instance->tutorialController->CurrentStep();
    return step ? TutorialSteps::FindTarget(*step).node : nullptr;
}

bool IsCrystal(Vector2I cell) {
    const MonsterPtr monster = GameUtil::MonsterAt(cell);
    return monster && monster->family == Monster::Family::coin;
}

}  // namespace

void Driver::Act(Screen screen) {
    // A new screen drops a half-made move and restarts the time for thought. This comes before the
    // test of the click interval, so that a change seen during the interval is not missed.
    if (std::exchange(_screen, screen) != screen) {
        _move.reset();
        _waitingSince = Time::RealNow();
    }
    if (Time::RealNow() < _nextClickAt) return;
    switch (screen) {
        case Screen::busy:
        case Screen::video: break;
        case Screen::cinematic: Click(NextClickInCinematic()); break;
        case Screen::popup: ActInPopup(); break;
        case Screen::reviveOffer: Click(&Views().adRevivePanel->cancelButton->node); break;
        case Screen::skipOffer: Click(FirstButtonOf(*Game::Instance->levelController->adPopup)); break;
        case Screen::agreement: Click(FirstButtonOf(*StoreStartup::Instance->agreementPage)); break;
        case Screen::nightmareNotice: Click(FirstButtonOf(*Views().nightmareModeUnlockedScreen)); break;
        case Screen::rewards: Click(&Popups::NextClickOnRewards()); break;
        case Screen::menu: Click(&_menus.NextClick()); break;
        // While the map can't be closed the target is null, so it is tried again after the
        // interval.
        case Screen::map: Click(Views().mapUI->CanClose() ? &Views().mapUI->node : nullptr); break;
        case Screen::tutorial: Click(NextClickInTutorial()); break;
        case Screen::board: ActOnBoard(); break;
    }
}

// A floor that starts again has its pebble again, so a player who dies the same way each time would never
// stop.
void Driver::AnswerRescue() {
    const auto& buttons = Views().popupRenderer->tolvarHelpPopupContent->buttons;
    // The entry starts at 0 on the first offer for a floor. Clicks on accept take it to 3, and
    // from then on the offer is declined. A click that found no point to tap doesn't count.
    int& rescues = _rescues[CurrentRun().currentFloorIndex];
    if (Click(rescues < MOST_RESCUES_ON_A_FLOOR ? &buttons.accept.node : &buttons.decline.node)) ++rescues;
}

void Driver::ActInPopup() {
    if (Views().popupRenderer->content == Views().popupRenderer->tolvarHelpPopupContent)
        return AnswerRescue();
    const auto* question = dynamic_cast<UI::ResignPopupContent*>(Views().popupRenderer->content);
    // Having chosen to resign on the board, the driver must confirm it here rather than let the
    // policy answer. The same question opened in another way goes to the policy like other popups.
    if (question && _resigned) {
        Click(&question->buttons.accept.node);
        return;
    }
    const Popups::Click click = Popups::NextClick(_policy);
    // Only real decisions wait for the time of thought; clicks that merely lead on are made at
    // once. A click that lands starts the wait anew for the next decision.
    if (click.isDecision && !HasThought()) return;
    if (Click(click.node)) _waitingSince = Time::RealNow();
}

void Driver::ActOnBoard() {
    if (!_move) {
        // A crystal that is still being mined skips the wait, since its further clicks belong to a
        // decision already made.
        if (!HasThought() && !IsCrystal(_lastCrystal)) return;
        if (LegalMoves().empty()) return;
        _move = _policy.ChooseMove();
        _waitingSince = Time::RealNow();
        // Set anew with each move, so a later move of another kind takes the resignation back.
        _resigned = _move->kind == Move::Kind::resign;
        if (_options.trace) fmt::print(stderr, "[decision] {}\n", Describe(*_move));
    }

    const Node* target = NextClickOf(*_move);
    // A monkey may have left the side menu open over the first lane.
    if (const UI::PlusButton& menu = *Views().uiManager->plusButton;
        menu.open && !_resigned && target && !Input::PointOn(*target)) {
        Click(&menu.button.node);
        return;
    }
    // The first click on reroll only opens the button, so the move has to be kept for a second
    // one.
    const bool arming = _move->kind == Move::Kind::reroll && !Views().rerollButton->IsOpen();
    // Clicking a card only selects it or puts it back, and the move still needs its target. A
    // click on anything else, apart from opening reroll, completes the move.
    const bool finishes = target && !target->Get<UI::CardRenderer>() && !arming;
    if (Click(target) && finishes) {
        // The tap is only queued, so the life read here is that from before the click. At 3 and 2
        // life the crystal is remembered and the next move follows without a pause; at 1 this
        // click is the last, and it is forgotten.
        const bool mining = _move->kind == Move::Kind::take && IsCrystal(_move->cell) &&
                            GameUtil::MonsterAt(_move->cell)->life > 1;
        _lastCrystal = mining ? _move->cell : NO_CELL;
    } else if (Time::RealNow() - _waitingSince < PATIENCE) {
        return;
    }
    _move.reset();
    _waitingSince = Time::RealNow();
}

// Works out the step from the state of the game alone, so calling it again after each click leads
// through the move. A null result means that there is nothing to click at present.
const Node* Driver::NextClickOf(const Move& move) {
    if (move.kind == Move::Kind::resign) {
        const UI::PlusButton& menu = *Views().uiManager->plusButton;
        return menu.open ? &menu.verticalButtonListTransform.Require("Menu_resign") : &menu.button.node;
    }
    if (move.kind == Move::Kind::endTurn) return &Views().endTurnButton->button.node;
    if (move.kind == Move::Kind::reroll) return &Views().rerollButton->button.node;

    // Covers two cases: the wanted card isn't selected yet and is clicked, or the move needs no
    // card and the one still selected is clicked to release it. Once they agree, the target cell
    // follows.
    if (const CardPtr selected = PlayerCards().SelectedCard(); selected != move.card) {
        // Nothing can be taken while a card is selected; a second click puts it back.
        const UI::CardRenderer* view =
            Views().handRenderer->FindCardRenderer(move.card ? move.card : selected);
        return view ? &view->node : nullptr;
    }
    if (move.cell == PLAYER_CELL) return &BoardView().playerCell->node;
    const Renderer::BoardCell* cell = BoardView().GetMonsterCell(move.cell.x, move.cell.y);
    return cell ? &cell->node : nullptr;
}

bool Driver::HasThought() const {
    return Time::RealNow() - _waitingSince >= _options.SecondsPerMove();
}

bool Driver::Click(const Node* node) {
    // Set even when there is nothing to tap, so a covered node is tried again after the interval
    // and not on each frame. The result tells whether a tap was queued, not whether the game has
    // reacted.
    _nextClickAt = Time::RealNow() + CLICK_INTERVAL;
    const std::optional<Vec2> point = node ? Input::PointOn(*node) : std::nullopt;
    if (point) Input::Tap(*point);
    return point.has_value();
}

}  // namespace Vessa::Autoplay
