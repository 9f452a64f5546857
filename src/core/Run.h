#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/Card.h"
#include "content/Chapter.h"
#include "content/Monster.h"
#include "foundation/Vector2I.h"

namespace Vessa::Core {

/// The run in progress.
///
/// A spirit track (portal mode) is played without the run's advantages. Rules therefore go through
/// the accessors below where there is one: in portal mode these read as nothing and refuse writes with
/// a logged error, while the fields keep their values for afterwards.
struct Run {
    struct KilledMonsterInfo {
        MonsterPtr monster;
        Vector2I coords;
    };

    int XP() const { return portalMode ? 0 : xp; }
    int HourglassCount() const { return portalMode ? 0 : hourglassCount; }
    int Mirror() const { return portalMode ? 0 : mirror; }
    int Stunned() const { return portalMode ? 0 : stunned; }
    int Silenced() const { return portalMode ? 0 : silenced; }
    int Rerolls() const { return portalMode ? 0 : rerolls; }
    int TrickCounter() const { return portalMode ? -1 : trickCounter; }
    int GetSkillLevel(int i) const;
    /// The sum of all skill levels.
    int SkillLevel() const;
    const std::vector<std::string>& ActivePowers() const;

    void SetXP(int value);
    void SetHourglassCount(int value);
    void SetMirror(int value);
    void SetStunned(int value);
    void SetSilenced(int value);
    void SetRerolls(int value);
    void SetTrickCounter(int value);
    void SetSkillLevel(int i, int value);

    // These hold in portal mode too.
    int Shield() const { return shield; }
    void SetShield(int value) { shield = value; }
    bool PortalMode() const { return portalMode; }
    void SetPortalMode(bool value) { portalMode = value; }
    int GetSkillCount() const { return static_cast<int>(skillLevels.size()); }
    const std::vector<int>& GetSkillLevelArray() const { return skillLevels; }
    void SetSkillLevelArray(std::vector<int> levels) { skillLevels = std::move(levels); }
    void SetActivePowers(std::vector<std::string> names) { activePowers = std::move(names); }

    /// The hand that is shown and played: the temporary one while there is one.
    std::vector<CardPtr>& CurrentHand() { return temporaryHand ? *temporaryHand : hand; }
    const std::vector<CardPtr>& CurrentHand() const { return temporaryHand ? *temporaryHand : hand; }

    /// The spirit-track floor, else the secret floor, else the floor of the sequence; null past its end.
    const Floor* CurrentFloor() const;
    bool AllCristalsPicked() const;

    const Chapter* chapter = nullptr;
    std::vector<std::string> activePowers;
    int finishedLevelsCount = 0;
    std::vector<const Floor*> floors;
    std::vector<const Floor*> portalFloors;
    const Floor* currentSecretLevel = nullptr;
    std::vector<std::string> visitedSecretLevels;
    int currentFloorIndex = 0;
    std::vector<const Card*> deck;  ///< Definitions, drawn from index 0.
    std::vector<CardPtr> hand;
    std::optional<std::vector<CardPtr>> temporaryHand;
    std::vector<int> skillLevels;  ///< In the order of `Database::skills`.
    int trickCounter = 0;          ///< Countdown of the TRICK skill; -1 when inactive.
    int maxHealth = 0;
    int currentHealth = 0;
    int portalHealth = 0;  ///< Lives left on a spirit track; -1 outside one.
    int coins = 0;
    int xp = 0;
    int mirror = 0;         ///< Turns left.
    int shield = 0;         ///< Turns left.
    int shieldMaxLife = 0;  ///< -1 is infinite.
    int shieldLife = 0;     ///< -1 is infinite.
    int swordsPlayedThisTurn = 0;
    bool timeCardActive = false;
    std::string replayCardPlayedThisTurn;  ///< Empty for none.
    int turnNumberForThisLevel = 0;
    int wholeRunTurnNumber = 0;
    bool tutorialActive = false;
    int stunned = 0;
    int hourglassCount = 0;  ///< Extra turns in store.
    int coinAxeCounter = 0;
    int rerolls = 0;
    int strongerMonstersKilled = 0;
    std::vector<std::string> playedCardNames;       ///< Each once.
    std::vector<Card::DamageType> playedCardTypes;  ///< Each once.
    int chestCounter = 0;
    int silenced = 0;  ///< Turns for which powers are ignored.
    int tearCount = 0;
    std::string currentFloorBonusId;  ///< The memory this floor offers; empty for none.
    bool canSurvive = false;
    bool surviveToDeath = false;
    float remainingTime = 0;          ///< Seconds, in a timed run.
    std::vector<bool> cristalPicked;  ///< One per spirit-track floor.
    int portalCurrentFloorIndex = 0;  ///< -1 outside a spirit track.
    std::vector<const Card*> deckBeforePortal;
    std::vector<const Card*> handBeforePortal;
    bool portalMode = false;
    std::vector<KilledMonsterInfo> monstersKilledThisTurn;

private:
    void SetOutsidePortal(int& field, int value, const char* what);
};

}  // namespace Vessa::Core
