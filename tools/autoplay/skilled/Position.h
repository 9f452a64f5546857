#pragma once

#include <span>

#include "autoplay/skilled/Situation.h"
#include "foundation/Vector2I.h"

namespace Vessa::Autoplay {

/// What stands on a cell; without a species the cell is empty.
struct Piece {
    static Piece Of(const Species& species);

    explicit operator bool() const { return species != nullptr; }
    const Core::Monster* operator->() const { return &species->monster; }
    bool Is(Role role) const { return species && species->role == role; }
    bool IsCreature() const { return species && species->IsCreature(); }
    bool IsAlert() const { return species && !petrified && stunned <= 0; }
    bool CanBeTaken() const { return petrified || Is(Role::pickup) || Is(Role::exit); }
    /// Whether it acts from that row, if it acts at all.
    bool Reaches(int row) const;

    const Species* species = nullptr;
    std::int8_t life = 0;
    std::int8_t state = 0;
    std::int8_t stunned = 0;
    std::int8_t jumpCounter = 0;
    std::int8_t shieldLife = 0;
    bool shielded = false;
    bool petrified = false;
    /// A bat beside it turns blows away.
    bool sheltered = false;
};

/// The part of a column that is in sight, from the front back.
struct Lane {
    static constexpr int CAPACITY = 8;

    std::span<Piece> Pieces() { return {pieces.data(), static_cast<std::size_t>(size)}; }
    std::span<const Piece> Pieces() const { return {pieces.data(), static_cast<std::size_t>(size)}; }
    /// Does nothing when it is full.
    void Insert(int row, Piece piece);

    std::array<Piece, CAPACITY> pieces{};
    int size = 0;
};

/// One future of the game as the player imagines it. It is small, and copied for every move she tries.
struct Position {
    static constexpr int MOST_LANES = 5;
    static constexpr int ANY_CHAIN = -1;

    enum class Phase : std::uint8_t { herTurn, turnOver, left, lost };

    /// A fallen creature that may be raised when the monsters have acted.
    struct Grave {
        const Species* species = nullptr;
        Vector2I cell;
    };

    /// Null off the board and on an empty cell.
    Piece* At(Vector2I cell);
    const Piece* At(Vector2I cell) const { return const_cast<Position*>(this)->At(cell); }
    /// Calls `visit(piece, cell)` for what stands in the first so many rows.
    template <class Visit>
    void ForEach(int rows, Visit visit) {
        for (int x = 0; x < situation->lanes; ++x) {
            for (int y = 0; y < rows && y < lanes[x].size; ++y) {
                if (lanes[x].pieces[y]) visit(lanes[x].pieces[y], Vector2I{x, y});
            }
        }
    }
    template <class Test>
    bool Any(int rows, Test test) const {
        for (int x = 0; x < situation->lanes; ++x) {
            for (int y = 0; y < rows && y < lanes[x].size; ++y) {
                if (lanes[x].pieces[y] && test(lanes[x].pieces[y])) return true;
            }
        }
        return false;
    }
    bool HasCreatures() const;
    bool IsGuarded() const { return shield > 0 || mirror > 0; }
    bool IsOver() const { return phase >= Phase::left; }
    void Heal(int amount) { health = std::min(maxHealth, health + amount); }
    /// Past any shield.
    void Hurt(int amount);
    /// Equal for positions that different orders of moves lead to.
    std::uint64_t Hash() const;

    const Situation* situation = nullptr;
    std::array<Lane, MOST_LANES> lanes{};
    std::array<Grave, 6> graves{};
    int graveCount = 0;
    Phase phase = Phase::herTurn;

    CardSet hand = 0;
    /// The hand that comes back after a dance.
    CardSet shelvedHand = 0;
    bool dancing = false;
    int deckSize = 0;
    int chain = ANY_CHAIN;
    bool timeStopped = false;
    int hourglasses = 0;

    int health = 0;
    int maxHealth = 0;
    int shield = 0;
    int mirror = 0;
    /// The worth of everything won and spent so far, but for health.
    float gain = 0;
};

}  // namespace Vessa::Autoplay
