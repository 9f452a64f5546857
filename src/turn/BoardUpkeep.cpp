/*
 * Settles the board after a change: columns close up and refill, monsters arriving in front
 * strike, and shields, sound loops and indicators are brought up to date. ManageBoard waits for a
 * resting board and runs TidyBoard as a task kept in _upkeep. TidyBoard moves the monsters before
 * the front row strikes, and refreshes what depends on positions only after that, because a strike
 * may open gaps and move the columns again. _phase tells whether a strike interrupts the player's
 * turn and whether the upkeep may hand that turn back at the end.
 */
#include <algorithm>

#include "audio/AudioController.h"
#include "core/InPlay.h"
#include "core/generation/FloorGeneration.h"
#include "core/rules/GameUtil.h"
#include "core/rules/MonsterUtil.h"
#include "flow/Game.h"
#include "foundation/Collections.h"
#include "render/Effects.h"
#include "render/LevelRenderer.h"
#include "render/board/BoardRenderer.h"
#include "render/board/MonsterRendererContainer.h"
#include "render/monsters/MonsterRenderer.h"
#include "turn/Guarded.h"
#include "turn/TurnController.h"

namespace Vessa::Core {
namespace {

using GameUtil::CellOf;
using GameUtil::MonsterAt;

constexpr float BONUS_LOOP_VOLUME = 0.25f;

bool IsMedusaInSight() {
    return !CurrentLevel().FindMonsters("medusa", CurrentFloor().action).empty();
}

/// Those that strike at once if the board brings them to the front row now.
std::vector<MonsterPtr> FindLurkingOneeyes() {
    auto oneeyes = CurrentLevel().FindMonsters("oneeye");
    // Row 0 is left out as well as the deeper rows: an oneeye that already stood in front before
    // the upkeep has not arrived there and gets no extra strike.
    std::erase_if(oneeyes,
                  [](const MonsterPtr& oneeye) { return !Utility::IsAnyOf(CellOf(oneeye).y, 1, 2); });
    return oneeyes;
}

/// On Tolvar's floor the cells stay where they are, and only the second row steps into the first.
void AdvanceTears(int x) {
    Level::Column& column = CurrentLevel().columns[x];
    for (int y = 0; y < std::ssize(column); ++y) {
        if (column[y]) continue;
        BoardView().RemoveMonster({x, y}, true);
        // After the swap the gap sits in row 1, so the next pass of the loop finds it and clears
        // its view too: {empty, A} becomes {A, empty}.
        if (y == 0 && MonsterAt({x, 1})) {
            std::swap(column[0], column[1]);
            BoardView().SpecialSwitchPositions(x);
        }
    }
}

Routine RefillColumn(int x) {
    const Floor& floor = CurrentFloor();
    auto& columns = CurrentLevel().columns;
    // Taken before AddInCol is handed the columns, since the new renderers begin where the column
    // ended until now. With a depth of 5 and 3 monsters left, 2 fillers are requested and shown at
    // y 3 and 4.
    const int first = static_cast<int>(columns[x].size());
    const auto fillers = FloorGeneration::AddInCol(GameUtil::IsMedusaFloor(floor) ? "statue" : "wall_4",
                                                   columns, x, GameUtil::GetColumnDepth(floor) - first);
    for (int y = first; const MonsterPtr& filler : fillers)
        co_await BoardView().InstantiateMonsterRenderer(x, y++, filler);
}

/// The sound loops while such a monster is in the acting rows, the louder the nearer it stands.
void UpdateMonsterSFXLoop(const std::vector<MonsterPtr>& monsters, const std::string& sfxName,
                          float volumeFactor) {
    Audio::AudioController& audio = *Game::Instance->audioController;
    if (monsters.empty()) {
        if (audio.IsSFXLooping(sfxName)) audio.StopLoopingSFX(sfxName);
        return;
    }
    if (!audio.IsSFXLooping(sfxName)) audio.PlaySFX(sfxName, true);

    const int rows = CurrentFloor().action;
    // Starting at rows keeps the volume from going below 0 when all the monsters stand farther
    // back. With 3 acting rows, a monster in row 0 gives the full factor, one in row 2 a third of
    // it, and one in row 5 silence.
    int frontRow = rows;
    for (const MonsterPtr& monster : monsters) frontRow = std::min(frontRow, CellOf(monster).y);
    if (auto* loop = audio.GetSFXLooping(sfxName)) {
        loop->SetVolume((1 - static_cast<float>(frontRow) / static_cast<float>(rows)) * volumeFactor);
    }
}

// Needs the answer from before the monsters moved, so that a medusa is announced when she comes
// into the acting rows and not again at every upkeep while she stays there.
void UpdateAmbience(bool medusaBefore) {
    const Level& level = CurrentLevel();
    if (!medusaBefore && IsMedusaInSight()) Game::Instance->audioController->OnMedusaAppear();
    UpdateMonsterSFXLoop(level.FindFireDemons(), "fire_ambience_loop", 1);
    UpdateMonsterSFXLoop(level.FindMonsters("bonus", CurrentFloor().action), "bonus_ambience_loop",
                         BONUS_LOOP_VOLUME);
}

}  // namespace

Routine TurnController::ManageBoard(Upkeep upkeep) {
    // A popup leaves input open, even when the turn has moved on behind it.
    if (upkeep.checkVessaPetrified && !IsPlayerTurn()) Views().SetInteractionPermitted(false);
    co_await BoardAtRest();
    // Kept in a member, so the running upkeep can be reached from outside this coroutine as well
    // as awaited here.
    _upkeep = StartTask(TidyBoard(upkeep));
    co_await _upkeep;
    co_await TurnMayGoOn();
}

// Returns without waiting for the upkeep. The flag lets ConcludeUpkeep end the turn if Vessa is
// petrified or the hand is empty.
void TurnController::ManageBoardAfterPickup() {
    Game::Instance->StartOnFloor(ManageBoard({.checkVessaPetrified = true}));
}

Routine TurnController::TidyBoard(Upkeep upkeep) {
    const bool medusaBefore = IsMedusaInSight();
    Guarded("Exception catched in ManageBoard #1", [this] { CheckSkillLevelUp(); });
    co_await WaitForLevelUpCompletion();

    // Has to be gathered before the move: afterwards an oneeye that has just arrived looks the
    // same as one that was in front all along.
    const auto lurkers = FindLurkingOneeyes();
    co_await MonstersMoveForward();
    // True means that a strike suspended the player's turn, so ConcludeUpkeep has to give it back
    // even if the caller did not ask for that.
    if (co_await PlayFrontRow(lurkers)) upkeep.setInteractionPermitted = true;

    UpdateBatShields();
    if (CurrentLevel().FindFireDemons().empty()) PlayerCards().RemoveBurningOnHandCards();
    if (upkeep.checkGameOver) CheckHealthGameOver();
    co_await TurnMayGoOn();
    // Asked a second time because the first check came before the monsters moved and struck.
    CheckSkillLevelUp();
    co_await WaitForLevelUpCompletion();

    UpdateAmbience(medusaBefore);
    UpdateMonsterDamageIncreasedIndicators();
    if (const auto* selected = PlayerCards().SelectedCardRenderer()) BoardView().UpdateSelectedCard(selected);
    ConcludeUpkeep(upkeep);
}

// Input reopens here and nowhere earlier, or a click could land while the upkeep still has a say in the turn.
void TurnController::ConcludeUpkeep(Upkeep upkeep) {
    const bool holdsTurn = upkeep.setInteractionPermitted && _phase == Phase::resolving;
    // Otherwise whatever is playing decides how it goes on.
    if (!holdsTurn && !IsPlayerTurn()) return;
    // Also reached with holdsTurn false while the player's turn is running. The turn can then be
    // ended here, but there is nothing to hand back. EndPlayerTurn is started and not awaited, so
    // this upkeep can finish without waiting for it.
    if (upkeep.checkVessaPetrified && (IsVessaPetrified() || CurrentRun().CurrentHand().empty())) {
        StartTask(EndPlayerTurn());
    } else if (holdsTurn) {
        GiveTurnToPlayer();
    }
}

Routine TurnController::MonstersMoveForward() {
    const auto& columns = CurrentLevel().columns;
    for (int x = 0; x < std::ssize(columns); ++x) {
        if (GameUtil::IsTolvarFloor()) {
            AdvanceTears(x);
        } else {
            // Goes from the back to the front, so that removing a cell does not shift the ones
            // still to be looked at. With gaps at 1 and 3, cell 3 goes first and cell 1 keeps its
            // index.
            for (int y = static_cast<int>(columns[x].size()) - 1; y >= 0; --y) {
                if (!columns[x][y]) RemoveMonster(Vector2I{x, y});
            }
            if (!CurrentFloor().IsPortalModeReward()) co_await RefillColumn(x);
        }
        const MonsterPtr front = MonsterAt({x, 0});
        if (front && front->jump) MonsterUtil::SetBeforeJump(front, false);
    }
    BoardView().MonstersMoveForward();
}

// A trap strikes whenever it can attack from the front row, even at a petrified Vessa. Another
// monster must be among the lurkers, and she must not be petrified.
bool TurnController::StrikesOnArrival(const MonsterPtr& monster,
                                      const std::vector<MonsterPtr>& lurkers) const {
    if (!CanMonsterAttack(monster, 0)) return false;
    return monster->family == Monster::Family::trap ||
           (Utility::Contains(lurkers, monster) && !IsVessaPetrified());
}

// A trap that has sprung makes room for whatever stood behind it, which may be another one.
Task<bool> TurnController::PlayFrontRow(std::vector<MonsterPtr> lurkers) {
    // Works on its own copy of the lurkers and strikes each one off before its attack, so none
    // attacks twice however often the row is gone through. Another round follows only if an
    // attacker left the board; a trap that stays makes no room and does not keep the loop going.
    bool interrupted = false;
    while (true) {
        bool madeRoom = false;
        for (int x = 0; x < std::ssize(CurrentLevel().columns); ++x) {
            const MonsterPtr monster = MonsterAt({x, 0});
            if (!StrikesOnArrival(monster, lurkers)) continue;
            std::erase(lurkers, monster);

            // The player's turn is suspended before the first attack, and the caller learns of it
            // through the result. In other phases the strikes leave the turn as it is.
            if (_phase == Phase::player) {
                SuspendPlayerTurn();
                interrupted = true;
            }
            co_await MakeMonsterAttack(monster, nullptr);
            if (!GameUtil::IsOnBoard(monster)) madeRoom = true;
        }
        if (!madeRoom) break;
        co_await MonstersMoveForward();
    }
    co_return interrupted;
}

void TurnController::UpdateBatShields() {
    for (const MonsterPtr& monster : GameUtil::AllMonsters()) {
        const Vector2I cell = CellOf(monster);
        Slot* slot = BoardView().GetMonsterRendererContainer(cell);
        monster->batShield = slot && cell.y < CurrentFloor().action && GameUtil::HasProtectingNeighbour(cell);
        // Any old shield comes off first, whether or not a new one follows, so repeated upkeeps
        // neither stack shields nor leave one on a monster that has lost its protecting neighbour.
        if (slot) slot->RemoveBatShield();
        if (!monster->batShield) continue;
        slot->AddBatShield(GameUtil::HasAddStealNeighbour(cell) ? Renderer::Effects::ThiefBatShield()
                                                                : Renderer::Effects::BatShield());
    }
}

void TurnController::UpdateMonsterDamageIncreasedIndicators() {
    for (const MonsterPtr& monster : GameUtil::AllMonsters()) {
        if (auto* view = MonsterUtil::GetRenderer(monster)) view->UpdateDamageIncreasedIndicator();
    }
}

}  // namespace Vessa::Core
