/*
 * Drives the round between player and monsters through its phases. OnNewTurn settles the board,
 * checks for a loss, draws cards and gives the player the turn; EndPlayerTurn closes input and
 * either grants another go or hands over to StartMonstersTurn, which leads back to OnNewTurn. The
 * resolving phase covers the time when a card or an effect is played out and the turn may still be
 * ended. Successive turns are launched as tasks of their own, so a long run does not build one
 * ever deeper chain of waiting routines.
 */
#include "turn/TurnController.h"

#include "core/InPlay.h"
#include "core/rules/Board.h"
#include "core/rules/MonsterUtil.h"
#include "core/rules/PowerUtil.h"
#include "engine/system/WriteQueue.h"
#include "flow/Game.h"
#include "flow/GlobalControl.h"
#include "flow/LevelController.h"
#include "flow/TutorialController.h"
#include "foundation/Utility.h"
#include "render/LevelRenderer.h"
#include "render/hand/HandRenderer.h"
#include "render/vessa/VessaRenderer.h"
#include "save/SaveManager.h"
#include "turn/Guarded.h"
#include "ui/hud/EndTurnbutton.h"
#include "ui/hud/RerollButton.h"

namespace Vessa::Core {
namespace {

using TutorialAction = TutorialController::StateType;

// The test is strict, so the sixth kill in a turn is the first to earn the frame.
constexpr int KILLS_BEFORE_COMBO = 5;

/// A chest within reach always leaves hope.
std::optional<GameOverCause> FindLossByCards() {
    if (!GameUtil::FindMonsters(Tuning().CHEST_NAMES, {0}).empty()) return std::nullopt;
    const std::size_t cards = CurrentRun().deck.size() + CurrentRun().hand.size();
    // Has to come first: with no cards at all the poison count is 0 too, and the loss would pass
    // for sadness.
    if (cards == 0) return GameOverCause::emptyDeck;
    if (cards == PlayerCardsController::FindCardsInHandAndDeck("poison").size())
        return GameOverCause::sadness;
    return std::nullopt;
}

void CountDownAfflictions() {
    Run& run = CurrentRun();
    // In portal mode stun and silence stay as they are.
    if (run.portalMode) return;
    run.SetStunned(run.Stunned() - 1);
    Player().SetSilenced(std::max(0, run.Silenced() - 1));
}

void CountDownDefences() {
    if (CurrentRun().shield <= 0 && !Player().IsMirrorReflecting()) return;
    Player().ReduceShieldOrMirrorTurnCount(1);
    PlaySFX("shield_reduce");
}

void AnnounceJumps() {
    for (const MonsterPtr& monster : GameUtil::AllMonsters()) {
        // A counter of 1 runs out in the next MakeMonstersJump. In the front row there is nowhere
        // to go, so the warning is switched off there.
        if (monster->jumpCounter != 1) continue;
        MonsterUtil::SetBeforeJump(monster, GameUtil::CellOf(monster).y != 0);
    }
}

Routine RefillHand() {
    // Drawn first, so that the update below covers the new cards too.
    co_await PlayerCards().DrawToHandLimit();
    Views().handRenderer->UpdateAllCardsPlayability();
    PowerUtil::ApplySwordRegenerationPower();
    PowerUtil::HandleAutoPotionPower();
}

/// A long run of kills gets a frame to itself.
Routine HandleCombo() {
    if (std::ssize(CurrentRun().monstersKilledThisTurn) > KILLS_BEFORE_COMBO) co_await NextFrame();
}

}  // namespace

void TurnController::InitNewLevelStart() {
    _phase = Phase::monsters;
    _halt = Halt::none;
    _vessaPetrified = 0;
    VessaView().SetPetrified(false);
    _damageTakenInPortalMode = false;
    _charonDied = false;
    // A stage left from the last level would otherwise be played out as a death on this one.
    _charonSpecificState.reset();
    _hoplitesBeforePlayCard.clear();
    _curseMonstersGoingOut.clear();
    StartTask(ManageBoard());
}

void TurnController::InitAfterLoad() {
    _monstersKilledThisSubTurn.clear();
    _phase = Phase::player;
}

void TurnController::ResetTurn() {
    Views().endTurnButton->SetVisible(!Views().rerollButton->visible);
    Player().InitTakenDamageCounter();
    _damageTakenInPortalMode = false;
    _monstersKilledThisSubTurn.clear();

    Run& run = CurrentRun();
    run.swordsPlayedThisTurn = 0;
    run.timeCardActive = false;
    run.replayCardPlayedThisTurn.clear();
    run.monstersKilledThisTurn.clear();
    if (run.temporaryHand) PlayerCards().SetTemporaryHand(std::nullopt);
}

Routine TurnController::OnNewTurn(bool floorBegins) {
    _phase = Phase::monsters;
    co_await BoardAtRest();
    // Empties the kill lists and other records of the turn, so it waits for the board to rest.
    ResetTurn();
    CheckSkillLevelUp();
    co_await WaitForLevelUpCompletion();

    if (IsVessaPetrified()) {
        // She counts as stone all through the turn she loses, so nobody petrifies her anew.
        co_await MonstersTurn();
        // Counts down after the monsters have played. With 2 turns of stone they act twice in a
        // row, and floorBegins is passed on so that the save below can still take place when she
        // wakes.
        --_vessaPetrified;
        VessaView().SetPetrified(IsVessaPetrified());
        StartTask(OnNewTurn(floorBegins));
        co_return;
    }

    CountDownAfflictions();
    if (const auto loss = FindLossByCards()) {
        if (loss == GameOverCause::sadness) PlayerCards().DrawToHandLimit();
        HandleGameOver(*loss);
        co_await TurnMayGoOn();
        // Tolvar's rescue crushes whoever stands in the acting rows.
        co_await ResolveCharonDeath();
        co_await TurnMayGoOn();
    } else {
        CountDownDefences();
        AnnounceJumps();
        co_await RefillHand();
        co_await TurnMayGoOn();
        Game::Instance->levelController->CheckAchievements();
        Game::Instance->SaveCurrentProfile();
    }
    Game& game = *Game::Instance;
    if (floorBegins && !game.RunEnded() && !game.levelController->IsBetweenFloors()) {
        Core::DataManagement::SaveManager::SaveGame(game.LevelBeginSaveName());
    }
    // Always a frame, so that a replayed run waits as long whatever the disk is doing.
    co_await NextFrame();
    co_await Until(WriteQueue::Idle);

    GiveTurnToPlayer();
    Views().rerollButton->AllowVisible(true);
    Game::Instance->tutorialController->OnAction(TutorialAction::NEW_TURN);
}

void TurnController::GiveTurnToPlayer() {
    _phase = Phase::player;
    // From here on the flag stands for a death since the player got the turn, which EndPlayerTurn
    // asks about.
    _charonDied = false;
    Views().SetInteractionPermitted(true);
}

void TurnController::SuspendPlayerTurn() {
    _phase = Phase::resolving;
    Views().SetInteractionPermitted(false, false);
}

Routine TurnController::ResumePlayerTurn() {
    co_await TurnMayGoOn();
    GiveTurnToPlayer();
}

Routine TurnController::LetPlayerPlayAnotherCard() {
    // EndPlayerTurn has set the monsters' phase before starting this. Left so, the call to it
    // below would return at once and the turn would stop there.
    _phase = Phase::resolving;
    co_await ManageBossKilled();
    co_await ManageBoard();
    Game::Instance->levelController->CheckAchievements();

    if (CurrentRun().CurrentHand().empty() || IsVessaPetrified()) {
        co_await EndPlayerTurn();
    } else {
        PlayerCards().UpdateHandView();
        GiveTurnToPlayer();
    }
}

void TurnController::EndTurnButtonClicked() {
    if (IsPlayerTurn()) StartTask(EndPlayerTurn());
}

Routine TurnController::EndPlayerTurn() {
    if (_phase == Phase::monsters) co_return;
    // Set before the first wait, so that a second call in the meantime returns above.
    _phase = Phase::monsters;
    Run& run = CurrentRun();
    run.timeCardActive = false;

    const bool inputClosed = Guarded("Exception catched in EndPlayerTurn #1", [] {
        VessaView().TimeCardInactive();
        PlayerCards().OnCardSelected(nullptr);
        Views().SetInteractionPermitted(false);
    });
    co_await BoardAtRest();
    if (inputClosed) {
        co_await ManageBossKilled();
        CheckHealthGameOver();
    }
    co_await TurnMayGoOn();

    // Charon is back with a new board, on which the player moves first.
    if (_charonDied && !CurrentLevel().FindMonsters("charon").empty()) {
        StartTask(OnNewTurn());
        co_return;
    }

    if (run.HourglassCount() > 0) {
        PlaySFX("extra_turn");
        // An hourglass buys another go with the cards still in hand and costs one; no new cards
        // are drawn here. With an empty hand the count is dropped to 0 instead, and the monsters
        // move.
        if (!run.CurrentHand().empty()) {
            run.replayCardPlayedThisTurn.clear();
            Guarded("Exception catched in EndPlayerTurn #2", [this] {
                Views().handRenderer->UpdateAllCardsPlayability();
                Player().ChangeHourglassCount(-1);
                StartTask(LetPlayerPlayAnotherCard());
            });
            co_return;
        }
        Player().SetHourglassCount(0);
    }
    co_await HandleCombo();
    StartTask(StartMonstersTurn());
}

Routine TurnController::StartMonstersTurn() {
    const Level& level = CurrentLevel();
    // In portal mode the level is over once no demon is left, so the monsters get no turn. The
    // argument is true when no coin_1 remains.
    if (CurrentRun().portalMode && level.FindAllDemons().empty()) {
        Game::Instance->levelController->OnPortalLevelCompleted(level.FindMonsters("coin_1").empty());
        co_return;
    }
    Game::Instance->tutorialController->OnAction(TutorialAction::MONSTER_TURN_START);
    co_await MonstersTurn();
    StartTask(OnNewTurn());
}

void TurnController::LogBoard() const {
    for (int x = 0; x < CurrentFloor().size; ++x) {
        for (int y = 0; y < CurrentFloor().action; ++y) {
            const MonsterPtr monster = GameUtil::MonsterAt({x, y});
            Log::Info("{} ; {} ; {}", x, y, monster ? monster->name : "");
        }
    }
}

void TurnController::Update() {
    const auto& level = Game::Instance->level;
    if (!GlobalControl::DeveloperKeyDown(Key::space) || !level) return;
    for (int x = 0; const Level::Column& column : level->columns) {
        std::vector<std::string> names = Utility::ListNames(column);
        // Empty names would be invisible in the joined line.
        std::ranges::replace(names, std::string(), "null");
        Log::Info("{} : {}", x++, Utility::StringListToString(names, ", "));
    }
}

}  // namespace Vessa::Core
