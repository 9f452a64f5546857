#pragma once

#include <functional>
#include <ostream>

#include "support/game/GameTest.h"

namespace Vessa::Testing {

/// The real game on the content of tests/fixtures/rules, with boards written as one line:
///
///     "skelet wall | ox/3* |"
///
/// Bars part the columns, each from the front back, without the walls that fill it up. "/3" is a life
/// other than the usual one, "*" marks the stunned and "#" the petrified.
class RulesTest : public GameTest {
public:
    static constexpr int FULL_HEALTH = 40;
    /// The deck that `Start` gives holds this many stones.
    static constexpr int STONES = 10;

    // Open to the checks that tables hold.
    using GameTest::Column;
    using GameTest::CurrentRun;
    using GameTest::FloorName;
    using GameTest::HandNames;
    using GameTest::Profile;
    using GameTest::Views;

    /// Copies in the hand and the deck together.
    static int Owned(const std::string& card);

protected:
    void Start(const RunSetup& setup = {});
    void Given(const std::string& board, const Names& hand = {"stone"});
    static std::string Board();
    /// Plays a card, or passes for an empty name.
    void Act(const std::string& card, Vector2I cell);
    /// Takes the first packs of the open chest.
    void PickFromChest();
};

struct Move {
    std::string card;
    Vector2I cell = PLAYER_CELL;
};

inline const Move PASS{};

/// A board, some moves, and how things stand when it is the player's move again.
struct Scenario {
    std::string name;
    std::string board;
    /// She holds the cards of these moves and one stone.
    std::vector<Move> moves;
    std::string boardAfter;
    int healthLost = 0;
    std::function<void()> check = {};

    Names powers = {};
    Names friends = {};
    Names alsoInHand = {};
    std::function<void()> arrange = {};

    friend void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }
};

// Checks and arrangements that many scenarios share.
inline std::function<void()> Owns(std::string card, int copies) {
    return [=] { EXPECT_EQ(RulesTest::Owned(card), copies) << card; };
}
inline std::function<void()> RunHas(int Core::Run::* field, int value) {
    return [=] { EXPECT_EQ(RulesTest::CurrentRun().*field, value); };
}
inline std::function<void()> TurnsPassed(int turns) {
    return RunHas(&Core::Run::wholeRunTurnNumber, turns);
}
inline std::function<void()> WithHealth(int health) {
    return [=] { RulesTest::CurrentRun().currentHealth = health; };
}

class Scenarios : public RulesTest, public testing::WithParamInterface<Scenario> {};

}  // namespace Vessa::Testing
