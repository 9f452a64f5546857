#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Run.h"
#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "foundation/Vector2I.h"
#include "turn/GameOverCause.h"
#include "turn/Hit.h"

namespace Vessa::Engine {
struct Material;
struct Sprite;
}  // namespace Vessa::Engine

namespace Vessa::Renderer {
class MonsterRendererContainer;
}

namespace Vessa::Core {

/// What an upkeep does besides tidying the board.
struct Upkeep {
    /// Ends the player's turn when she is petrified or has no card left.
    bool checkVessaPetrified = false;
    bool checkGameOver = true;
    /// Her turn was suspended for this upkeep, which gives it back unless it ends it.
    bool setInteractionPermitted = false;
};

struct HealthCheck {
    bool ignoreSurvive = false;
    bool playerPressedResign = false;
    bool isGiveup = false;  ///< No revive is offered.
};

inline constexpr HealthCheck RESIGN{.ignoreSurvive = true, .playerPressedResign = true, .isGiveup = true};

struct Transformation {
    DroppedBombs droppedBombs = nullptr;
    /// The old view is left to its death animation.
    bool consequenceOfDeath = false;
    std::string specialMonsterName = {};  ///< In place of the monster's own `transformsInto`.
};

struct Debris {
    float scale = 1;
    const Material* specialMaterial = nullptr;
    bool waitForAnimator = true;  ///< The turn waits until the pieces are gone.
};

/// Plays a floor: the player's cards, the monsters' answer and the upkeep between them, until the floor is
/// left or the run ends. Its routines belong to the floor's scope.
class TurnController : public Component {
public:
    using GameOverCause = Core::GameOverCause;
    using Cells = std::vector<Vector2I>;
    using Slot = Renderer::MonsterRendererContainer;

    // The turn cycle.
    void InitNewLevelStart();
    /// Follows `InitNewLevelStart` when a saved turn goes on.
    void InitAfterLoad();
    /// Ends when the player may act; when she is petrified, after the first turn she loses. The first
    /// turn of a floor also stores the floor's start. She may act once the turn's saves are on the disk,
    /// so that a crash never costs more than the turn in progress.
    Routine OnNewTurn(bool floorBegins = false);
    /// Does nothing when the turn is ending already.
    Routine EndPlayerTurn();
    void EndTurnButtonClicked();
    /// Whether the engine waits for the player's move.
    bool IsPlayerTurn() const { return _phase == Phase::player && !IsHalted(); }
    /// Closes input while something plays out within her turn.
    void SuspendPlayerTurn();
    Routine ResumePlayerTurn();
    bool IsVessaPetrified() const { return _vessaPetrified > 0; }

    // The player's moves.
    /// Plays the selected card.
    Routine PlayCard(Cells affectedCells);
    /// Medusa's answer to being aimed at.
    Routine MedusaSpecialAttack(MonsterPtr monster);
    /// Her turn is suspended already; this ends in a new one.
    Routine CharonPetrifiedClick();
    void SpecialLadderEnter() {}
    void SpecialLadderCancel();
    void CheckSkillLevelUp();
    void CheckCoinLevelUp();
    void OnOpenChestPopupContentClose();

    // The board.
    /// Closes gaps, springs traps and brings markers and sounds up to date. Upkeeps run one at a time.
    Routine ManageBoard(Upkeep upkeep = {});
    /// Starts the upkeep that follows a pickup or a popup, and does not wait for it.
    void ManageBoardAfterPickup();
    Routine DamageMonster(MonsterPtr monster, Hit hit);
    /// Copies of the card that the monster carries fly from a cell into the deck.
    void StealCard(const MonsterPtr& monster, int amount, Vector2I from);
    /// Starts to replace the monster, which stands at `coords` or has just died there. Upkeep, explosions
    /// and the next turn wait for it.
    Job TransformMonster(Vector2I coords, MonsterPtr monster, Transformation how = {});
    /// Inserts a new monster, pushing those behind it back.
    Task<Slot*> InstantiateMonster(std::string monsterName, Vector2I coords);
    /// Whether an upkeep is under way, or a monster is still appearing or changing.
    bool IsBoardChanging() const;

    // The end of a run.
    void CheckHealthGameOver(HealthCheck check = {});
    /// May be called every frame. It reports nothing on a spirit track.
    void CheckTimeGameOver();
    void ApplyGameOver(GameOverCause cause, bool isGiveup);
    /// Help was accepted: the turn goes on where it stood, and is saved once it is her move again.
    void ResumeAfterRescue();
    /// Does it now, or once she is revived; never if the run ends instead.
    void WhenTurnGoesOn(Action action);
    /// From here on there are no more turns, no input and no way to lose.
    void OnRunWon();
    void SetDamageTakenInPortalMode(bool value) { _damageTakenInPortalMode = value; }
    bool GameOver() const { return _halt == Halt::runLost; }
    bool RunWon() const { return _halt == Halt::runWon; }
    /// A rescue or a revive is on offer, a spirit-track life was lost, or the run is over.
    bool IsHalted() const { return _halt != Halt::none; }

    // Feedback.
    static Routine StartMonsterAttackAnim(MonsterPtr monster);
    void AddDeathAnimation(Card::KillEffect killEffect, const MonsterPtr& monster, Vector2I coords,
                           bool allowTransform, const DroppedBombs& droppedBombs = nullptr);
    void AddProceduralDeadSpritesAnim(const std::vector<const Sprite*>& deadSprites, Node& parent,
                                      Debris debris = {});
    /// The pieces are the pictures "NAME_dead_0", "NAME_dead_1" and so on.
    void AddNumberedDeadSpritesAnim(const std::string& name, int count, Node& parent);
    void AddRemoveShieldAnim(const MonsterPtr& monster);
    Routine AddXPGainAnimation(Vec2 origin, int amount);
    void AddMovingCoinAnim(Vec2 origin);
    void StartStealCardAnim(const std::string& cardName, int amount, Vector2I coords);

    static Routine WaitForHydraGrowth(Handle<Animator> animator, int lifeAfterGrowth);
    void LogBoard() const;
    void Update() override;

private:
    /// Whoever moves the turn out of `player` answers for giving it back or ending it.
    enum class Phase { player, resolving, monsters };
    enum class Halt { none, rescueOnOffer, spiritLifeLost, runLost, runWon };

    struct StunMonsterData {
        MonsterPtr monster;
        int duration = 0;
    };

    /// A card on its way through `PlayCard`, shared by the routines that carry out its effect.
    struct Play {
        CardPtr card;
        Cells affectedCells;
        /// Stuns take hold once the effect is over, so a card never finds a monster stunned by itself.
        std::vector<StunMonsterData> monstersToStun = {};
    };
    using PlayPtr = std::shared_ptr<Play>;

    // TurnController.cpp
    void ResetTurn();
    Routine StartMonstersTurn();
    void GiveTurnToPlayer();
    Routine LetPlayerPlayAnotherCard();

    // MonstersTurn.cpp
    Routine MonstersTurn();
    Routine MakeMonstersJump();
    Routine PlayAttackWave(bool firstWave);
    void UpdateSurviveMemory();

    // MonsterActions.cpp
    bool CanMonsterAttack(const MonsterPtr& monster, int row) const;
    Routine MakeMonsterAttack(MonsterPtr monster, DroppedBombs droppedBombs);
    Routine PerformAction(MonsterPtr monster, DroppedBombs droppedBombs);
    Routine Strike(MonsterPtr monster, DroppedBombs droppedBombs);
    Routine SpringTrap(MonsterPtr trap, DroppedBombs droppedBombs);
    Routine MakeMonsterInflictDamage(MonsterPtr monster, DroppedBombs droppedBombs);
    Routine ManageGaze(MonsterPtr monster);
    Routine HandlePetrifyMonsterAction(MonsterPtr monster, DroppedBombs droppedBombs);
    Routine HandleSilenceMonsterAction(MonsterPtr monster, DroppedBombs droppedBombs);
    /// Plays the monster's attack and applies `effect` at the moment it lands.
    Routine AttackWith(MonsterPtr monster, Action effect);
    void PlayMonsterAttackSound(const Monster& monster);
    void PlayMonsterAttackSoundAtCorrectTiming(const std::string& sound);
    void ShieldBlocksDamage(int damage);
    void DamagePlayer(int damage, bool damageMaxHealth);
    Job PetrifyVessa();
    void SetMonsterPetrifiedAfterAttackTiming(const MonsterPtr& monster, bool petrified);

    // Throws.cpp
    Routine ThrowMonstersAfterAttackTiming(MonsterPtr monster);
    Routine ThrowMonsters(MonsterPtr monster, std::string forceThrownMonsterName);
    Routine HandleThrowTrapAction(MonsterPtr monster);
    Routine ManageTolvarAction();

    // BoardUpkeep.cpp
    Routine TidyBoard(Upkeep upkeep);
    void ConcludeUpkeep(Upkeep upkeep);
    Routine MonstersMoveForward();
    /// True if it has suspended her turn.
    Task<bool> PlayFrontRow(std::vector<MonsterPtr> lurkers);
    bool StrikesOnArrival(const MonsterPtr& monster, const std::vector<MonsterPtr>& lurkers) const;
    static void UpdateBatShields();
    static void UpdateMonsterDamageIncreasedIndicators();

    // Explosions.cpp
    Routine MakeBombsExplode(DroppedBombs bombs);
    Routine Explode(MonsterPtr bomb, Vector2I coords, DroppedBombs newBombs);
    Routine ScorchCellsBehind(Vector2I coords, DroppedBombs newBombs);
    Routine Blast(Vector2I coords, Hit hit);

    // GameOver.cpp
    void HandleGameOver(GameOverCause cause, HealthCheck check = {});
    void LoseSpiritTrackFloor();
    void ActivateTolvarHelp(GameOverCause cause);
    void HaltTurn(Halt reason);
    void Revive(GameOverCause cause);
    Routine SaveOnHerMove();
    void EndRun(GameOverCause cause);

    // Waiting.cpp
    /// Holds a routine for as long as the turn is halted. It follows every test that can halt it.
    Until TurnMayGoOn() const;
    Routine CallWhenTurnGoesOn(Action action);
    /// Makes upkeep, explosions and the end of a turn wait for the job.
    Job AddPendingEffect(Job effect);
    Job AfterAttackTiming(Action effect);
    bool HasPendingEffects() const;
    Until BoardAtRest() const;
    bool WaitedForAnimatorStillRunning() const;
    Routine WaitForAnimators();
    Routine WaitForLevelUpCompletion();

    // CardPlay.cpp
    Routine MakePandoraSwallow(MonsterPtr pandora, CardPtr card);
    Routine SettleCard(PlayPtr play);
    Routine PlayAgainOrEndTurn(CardPtr playedCard, bool danceCardPlayed);

    // AttackCards.cpp
    Routine HandleAttackCard(PlayPtr play);
    Routine StrikeCells(PlayPtr play, DroppedBombs droppedBombs);
    /// True when this stun, on top of another, is a blow of its own.
    static bool StunMonster(const MonsterPtr& monster, int stunDuration, Play& play);

    // MonsterDamage.cpp
    bool CanDamageHoplite(int maxSpecificState) const;
    bool DeflectHit(const MonsterPtr& monster, Vector2I coords, const Hit& hit);
    /// False when it had none.
    bool StripShield(const MonsterPtr& monster);
    /// For harm that the mirror cannot send back: it blocks like the shield, which loses `shieldWear`.
    void HurtUnlessDefended(int damage, int shieldWear);
    void ShowMonsterSurvives(const MonsterPtr& monster, Vector2I coords, const Hit& hit);
    Routine KillMonster(MonsterPtr monster, Vector2I coords, Hit hit);

    // CardEffects.cpp
    Routine ApplyCardEffect(PlayPtr play);
    void HandlePetrifyCard(const Play& play);
    Routine HandleMoveCard(PlayPtr play);
    Routine PullToFront(MonsterPtr monster, Vector2I coords, DroppedBombs droppedBombs);
    void HandleInspirationCard(const Play& play);
    Routine HandleSpawnMonsterCardAsync(std::string monsterName, Cells affectedCells);

    // Kills.cpp
    void RecordKill(const MonsterPtr& monster, Vector2I coords);
    void PayKillRewards(const MonsterPtr& monster, Vector2I coords, const Hit& hit);
    Routine ManageKilledMonsters();
    Routine ManageBossKilled();
    Routine SmashChests(std::vector<MonsterPtr> chests);

    // Feedback.cpp
    static void AddAttackAnimation(Card::KillEffect killEffect, Vector2I coords, std::string_view cardName);
    /// Also empties the cell, unless the monster `keepsCell` until it has turned into something else.
    void AddKillEffect(Card::KillEffect killEffect, const MonsterPtr& monster, bool keepsCell);

    // SpecialMonsters.cpp
    Routine MendTolvar();
    Routine CheckAllBearsHappy();
    Routine HandleMetamorphs(CardPtr playedCard);
    /// Plays out Charon's death if he has fallen since the last call.
    Routine ResolveCharonDeath();
    Routine HandleCharonDeath(int stage);

    // BoardChanges.cpp
    Task<Slot*> SpawnMonster(std::string monsterName, Vector2I coords);
    Routine SpawnMonsterIntoTolvar(std::string monsterName, Vector2I coords);
    Routine Transform(Vector2I coords, MonsterPtr monster, Transformation how);
    /// Puts the monster into that very cell, in place of whatever it held.
    static Routine ReplaceMonster(Vector2I coords, MonsterPtr monster, bool destroyPreviousRenderer = true);
    /// Takes the cell out of its column; those behind it move up.
    static void RemoveMonster(Vector2I coords);
    static void RemoveMonster(const MonsterPtr& monster);

    Phase _phase = Phase::monsters;
    Halt _halt = Halt::none;
    int _vessaPetrified = 0;  ///< Turns she has yet to lose.
    int _damageOnPlayer = 0;  ///< From the attacks of this monsters' turn.
    bool _damageTakenInPortalMode = false;
    std::vector<Run::KilledMonsterInfo> _monstersKilledThisSubTurn;
    std::vector<MonsterPtr> _hoplitesBeforePlayCard;
    bool _charonDied = false;                 ///< Since her last move began.
    std::optional<int> _charonSpecificState;  ///< His stage, from his fall until it has been played out.

    Job _upkeep;
    std::vector<Job> _pendingEffects;
    std::vector<Handle<Animator>> _waitedForAnimators;
    std::vector<Handle<Node>> _waitedForCustomAnimators;
    std::vector<MonsterPtr> _curseMonstersGoingOut;
};

}  // namespace Vessa::Core
