#pragma once

#include <vector>

#include "autoplay/skilled/Position.h"

/// The rules as an experienced player carries them in her head: exact about blows, shields and who acts
/// when, and rough about whatever chance decides.
namespace Vessa::Autoplay::Forecast {

/// A move in an imagined position.
struct Step {
    static constexpr int TAKE = -1;
    static constexpr int PASS = -2;

    friend bool operator==(const Step&, const Step&) = default;

    /// An index into `Situation::cards`, or one of the two above.
    int card = PASS;
    Vector2I cell = PLAYER_CELL;
};

/// The moves worth trying; of cards that are alike, and of aims that hit the same cells, only one.
std::vector<Step> Steps(const Position& position);
/// Makes the move and, if it ends her turn, lets the monsters answer. True when her turn goes on.
bool Apply(Position& position, Step step);
/// Fills the hand from one of the imagined deals.
void Draw(Position& position, int deal);

// The parts that the two above are made of.

struct Blow {
    int damage = 0;
    Core::Card::DamageType type = Core::Card::DamageType::unstoppable;
    /// Null for a blast or a reflection.
    const CardFacts* card = nullptr;
    /// Hoplites of a higher rank are covered.
    int exposedRank = 0;
};

void PlayCard(Position& position, int card, Vector2I aim);
void Strike(Position& position, Vector2I cell, const Blow& blow);
int LowestHopliteRank(const Position& position);
void ExplodeBombs(Position& position);
/// Closes the gaps, and springs what comes to the front.
void Tidy(Position& position);
void PlayMonsters(Position& position);

}  // namespace Vessa::Autoplay::Forecast
