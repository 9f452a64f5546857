#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "content/Card.h"
#include "content/Monster.h"

// All worths are counted in plain cards: a sword is worth about 1.
namespace Vessa::Autoplay {

/// The part that a monster or an object plays in the player's plans.
enum class Role : std::uint8_t {
    creature,
    // Creatures with rules of their own.
    bear,
    charon,
    curse,
    cyclop,
    hoplite,
    hydra,
    medusa,
    oneeye,
    pandora,
    // Objects.
    bomb,
    exit,
    closedPortal,
    markedWall,
    obstacle,
    pickup,
    tear,
    tolvar,
    trap,
};

/// What stays the same about a monster while she thinks ahead.
struct Species {
    bool IsCreature() const { return role <= Role::pandora; }

    Core::Monster monster;
    Role role = Role::obstacle;
    bool fiery = false;
    /// The health that one of its turns takes, and what else that turn costs.
    int damage = 0;
    float nuisance = 0;
    /// For slaying a creature, for taking an exit, or for each point of a pickup's life.
    float prize = 0;
    int healing = 0;
    /// The card that can be stolen from it.
    float loot = 0;
    /// What its death leaves in its cell.
    const Species* successor = nullptr;
};

/// A card that she holds or may draw.
struct CardFacts {
    /// The card in the hand; null for one that is only imagined.
    Core::CardPtr held;
    /// As it would be played.
    Core::Card card;
    float worth = 0;
    /// Equal for cards that may follow each other in a chain, and for cards that are alike.
    int chain = 0;
    int likeness = 0;
    int damage = 0;
    int stun = 0;
    int steal = 0;
    int leech = 0;
    /// What playing it on herself brings that the forecast does not follow in detail.
    float benefit = 0;
    int shieldTurns = 0;
    bool hurtsPandora = false;
    bool reachesCyclop = false;
    bool opensMarkedWall = false;
    bool sweeps = false;
};

/// Bit i stands for `Situation::cards[i]`.
using CardSet = std::uint64_t;

/// What stays the same while the player thinks ahead from one moment of the game. It holds only what
/// she can see: the rows in sight, her hand, and the cards of the deck without their order.
struct Situation {
    static constexpr int IMAGINED_DEALS = 3;

    std::deque<Species> species;
    std::vector<CardFacts> cards;
    /// Ways in which the next draws might fall, as indices into `cards`.
    std::array<std::vector<int>, IMAGINED_DEALS> deals;
    CardSet danceSwords = 0;

    int lanes = 0;
    int actingRows = 0;
    int handLimit = 0;
    int jumpPeriod = 0;
    int hydraRegrowth = 0;
    int burningDamage = 0;
    bool riddle = false;
    bool tolvarFloor = false;
    /// Any card may follow any other.
    bool freeHand = false;
    bool shieldHeals = false;
    bool stunKills = false;
    bool cursesHideAtOnce = false;

    float healthPrice = 0;
    float coinPrice = 0;
    /// The time that a move takes.
    float movePrice = 0;
    /// Taking one point of life off something, with the cards that she tends to have.
    float hitPrice = 0;
    /// How much she still believes in prizes that she has not reached yet, from 0 to 1.
    float hope = 0;
};

}  // namespace Vessa::Autoplay
