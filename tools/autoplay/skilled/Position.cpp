/*
 * Holds the rules of the imagined board that the search copies and changes. `Piece::Of` builds the
 * changeable state of a monster from its species, and lanes keep their pieces packed from the
 * front. `Hurt` is where damage turns into a lost phase, and `Hash` boils a position down to one
 * number, by which the search recognises positions it has already met.
 */
#include "autoplay/skilled/Position.h"

#include <bit>

namespace Vessa::Autoplay {
namespace {

/// More than any card takes; a piece's life has to fit in a byte.
constexpr int ENDLESS_LIFE = 100;

}  // namespace

Piece Piece::Of(const Species& species) {
    const Core::Monster& monster = species.monster;
    // A life of 250 becomes 100, which still fits the 127 that an `int8_t` can hold; a plain cast
    // would wrap it to a negative number.
    const auto small = [](int value) { return static_cast<std::int8_t>(std::min(value, ENDLESS_LIFE)); };
    return {.species = &species,
            .life = small(monster.life),
            .state = small(monster.specificState),
            .stunned = small(monster.stunned),
            .jumpCounter = small(monster.jumpCounter),
            .shieldLife = small(monster.shieldLife),
            .shielded = monster.shield != Core::Monster::Shield::none,
            .petrified = monster.petrified,
            .sheltered = monster.batShield};
}

bool Piece::Reaches(int row) const {
    using enum Core::Monster::Range;
    switch (species->monster.range) {
        case close: return row == 0;
        case medium: return row <= 1;
        default: return true;
    }
}

void Lane::Insert(int row, Piece piece) {
    if (size == CAPACITY) return;
    // Clamping keeps the lane free of gaps: row 5 in a lane of two pieces becomes row 2, right
    // behind the last.
    row = std::min(row, size);
    // The range must take in the newly opened slot, hence the increment inside it; otherwise the
    // last piece would be lost.
    std::shift_right(pieces.begin() + row, pieces.begin() + ++size, 1);
    pieces[row] = piece;
}

Piece* Position::At(Vector2I cell) {
    // The column is checked before it serves as an index into `lanes`.
    if (cell.x < 0 || cell.x >= situation->lanes || cell.y < 0 || cell.y >= lanes[cell.x].size)
        return nullptr;
    Piece& piece = lanes[cell.x].pieces[cell.y];
    return piece ? &piece : nullptr;
}

bool Position::HasCreatures() const {
    return Any(Lane::CAPACITY, [](const Piece& piece) { return piece.IsCreature(); });
}

void Position::Hurt(int amount) {
    if (amount <= 0) return;
    health -= amount;
    // In a riddle a single point of damage already loses.
    if (health <= 0 || situation->riddle) phase = Phase::lost;
}

std::uint64_t Position::Hash() const {
    constexpr std::uint64_t ODD_FACTOR = 0x9E3779B97F4A7C15;
    // `gain` stays out of the hash, so two ways to the same board count as twins even when one of
    // them earned more.
    std::uint64_t hash = hand;
    const auto add = [&hash](auto value) {
        hash = std::rotl(hash * ODD_FACTOR, 23) ^ static_cast<std::uint64_t>(value);
    };
    for (const int number : {health, shield, mirror, chain, graveCount, static_cast<int>(phase)}) add(number);
    for (const Lane& lane : lanes) {
        // The size marks where a lane ends, so the same pieces spread differently over the lanes
        // give another hash.
        add(lane.size);
        for (const Piece& piece : lane.Pieces()) {
            // Species count by address, so hashes compare only between positions that share one
            // `Situation`.
            add(std::bit_cast<std::uintptr_t>(piece.species));
            add(std::bit_cast<std::uint64_t>(
                std::array<std::int8_t, 8>{piece.life, piece.state, piece.stunned, piece.jumpCounter,
                                           piece.shieldLife, piece.shielded, piece.petrified}));
        }
    }
    return hash;
}

}  // namespace Vessa::Autoplay
