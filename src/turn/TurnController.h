#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    /// Reopens input, unless the turn has ended meanwhile.
    bool setInteractionPermitted = false;
};

/// The upkeep that follows a pickup or a popup.
inline constexpr Upkeep AFTER_PICKUP{.checkVessaPetrified = true};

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
    /// Ends when the player may act; when she is petrified, after the first turn she loses.
    Routine OnNewTurn();
    /// Does nothing when the turn is ending already.
    Routine EndPlayerTurn();
    void EndTurnButtonClicked();
    bool IsPlayerTurn() const;
    bool IsVessaPetrified() const { return _vessaPetrified > 0; }

    // The player's moves.
    /// Plays the selected card.
    Routine PlayCard(Cells affectedCells);
    /// Medusa's answer to being aimed at.
    Routine MedusaSpecialAttack(MonsterPtr monster);
    Routine CharonPetrifiedClick();
    void SpecialLadderEnter() {}
    void SpecialLadderCancel();
    void CheckSkillLevelUp();
    void CheckCoinLevelUp();
    void OnOpenChestPopupContentClose();

    // The board.
    /// Closes gaps, springs traps and brings markers and sounds up to date. Upkeeps run one at a time.
    Routine ManageBoard(Upkeep upkeep = {});
    Routine DamageMonster(MonsterPtr monster, Hit hit);
    /// Starts to replace the monster, which stands at `coords` or has just died there. Upkeep, explosions
    /// and the next turn wait for it.
    Job TransformMonster(Vector2I coords, MonsterPtr monster, Transformation how = {});
    /// Inserts a new monster, pushing those behind it back.
    Task<Slot*> InstantiateMonster(std::string monsterName, Vector2I coords);
    /// Takes the cell out of its column; those behind it move up.
    void RemoveMonster(Vector2I coords, bool alsoRemoveGraphics);
    /// Whether an upkeep is under way, or a monster is still appearing or changing.
    bool IsBoardChanging() const;

    // The end of a run.
    void CheckHealthGameOver(HealthCheck check = {});
    /// May be called every frame. It reports nothing on a spirit track.
    void CheckTimeGameOver();
    void ApplyGameOver(GameOverCause cause, bool isGiveup);
    /// The companion's help was accepted: the turn goes on where it stood.
    void ResumeAfterRescue();
    /// From here on there are no more turns, no input and no way to lose.
    void OnRunWon();
    void SetDamageTakenInPortalMode(bool value) { _damageTakenInPortalMode = value; }
    bool GameOver() const { return _halt == Halt::runLost; }
    bool RunWon() const { return _halt == Halt::runWon; }
    /// A rescue or a revive is on offer, a spirit-track life was lost, or the run is over.
    bool IsHalted() const { return _halt != Halt::none; }

    // Feedback.
    void AddDeathAnimation(Card::KillEffect killEffect, const MonsterPtr& monster, Vector2I coords,
                           bool allowTransform, const DroppedBombs& droppedBombs = nullptr);
    void AddProceduralDeadSpritesAnim(const std::vector<const Sprite*>& deadSprites, Node& parent,
                                      Debris debris = {});
    void AddRemoveShieldAnim(const MonsterPtr& monster);
    Routine AddXPGainAnimation(Vec2 origin, int amount);
    void AddMovingCoinAnim(Vec2 origin);
    void StartStealCardAnim(const std::string& cardName, int amount, Vector2I coords);

    void LogBoard() const;
    void Update() override;

private:
    enum class Halt { none, rescueOnOffer, spiritLifeLost, runLost, runWon };

    Halt _halt = Halt::none;
    int _vessaPetrified = 0;
    bool _damageTakenInPortalMode = false;
};

}  // namespace Vessa::Core
