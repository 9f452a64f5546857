// Every riddle that ships can be won unhurt and with its crystal, whichever way round it is shown.

#include <map>

#include "flow/FlowTest.h"

namespace Vessa::Testing {
namespace {

/// Without a card, it takes what stands in the cell.
struct Move {
    std::string card;
    // Cards that need no target, such as the shield, keep this default, and Make leaves it
    // unmirrored.
    Vector2I cell = PLAYER_CELL;
};

// The empty card name is what tells Make to take from the lane; the row is not used then.
Move Pick(int lane) {
    return {"", {lane, 0}};
}

// clang-format off
const std::map<std::string, std::vector<Move>> SOLUTIONS{
    {"sweep", {{"axe", {0, 0}}, Pick(1), {"sword", {0, 0}}, {"sword", {2, 0}}}},
    {"cover", {{"arrow", {1, 2}}, Pick(0), Pick(1), Pick(2), {"axe", {0, 0}}}},
    {"pitch", {{"arrow", {1, 1}}, Pick(0), Pick(0), {"sword", {0, 0}}}},
    {"glaze", {Pick(1), {"arrow", {0, 0}}, {"axe", {0, 0}}, {"fireball", {2, 0}}}},
    {"herd", {{"axe", {0, 0}}, Pick(0), {"sword", {2, 0}}, {"sword", {2, 0}}}},
    {"roost", {{"axe", {0, 0}}, {"axe", {0, 0}}, Pick(1), {"sword", {1, 0}}}},
    {"snare", {{"axe", {0, 0}}, Pick(0), {"whip", {1, 1}}, {"sword", {2, 0}}, {"sword", {2, 0}}}},
    {"phalanx", {Pick(2), {"firebullet", {0, 0}}, {"axe", {0, 0}}, {"firebullet", {1, 1}}, {"spear", {2, 0}}}},
    {"glue", {{"firebullet", {1, 0}}, {"whip", {0, 2}}, {"axe", {0, 0}}, Pick(1), Pick(1), {"spear", {0, 0}}}},
    {"chain", {{"tsunami", {0, 1}}, Pick(2), {"spear", {2, 0}}, {"sword", {2, 0}}}},
    {"rock", {{"shield"}, {"fireball", {1, 0}}, {"axe", {0, 0}}, {"axe", {0, 0}}, Pick(2), {"fireball", {0, 0}}}},
    {"thicket", {Pick(3), {"firebullet", {0, 0}}, {"axe", {0, 0}}, Pick(1), Pick(2), Pick(2), {"whip", {3, 0}},
                 {"sword", {3, 0}}, {"sword", {1, 0}}}},
};
// clang-format on

class Riddles : public FlowTest {
protected:
    // Entering by the portal stairs sets up the track whose first place GivenRiddle then
    // overwrites.
    void SetUp() override {
        StartRun();
        GivenFloorWith([](const Core::Floor& floor) { return floor.portal != 0; });
        TakeStairs("stairsPortal");
    }

    // Solutions are written for the unmirrored board. With three lanes, 0 and 2 change places and
    // 1 stays. The size comes from the current floor, so the riddle must already be started.
    static int Lane(int lane, bool mirrored) {
        return mirrored ? CurrentRun().CurrentFloor()->size - 1 - lane : lane;
    }

    // Compares the board with the riddle's own list. Each column has a row counter that starts at
    // 0 and moves up with every monster, so several entries for one column are read as one stack.
    // A symmetrical riddle counts as dealt both ways.
    static bool IsDealt(const Core::Floor& riddle, bool mirrored) {
        std::map<int, std::size_t> rows;
        for (const Core::Floor::MonsterRef& entry : riddle.mainMonsterList) {
            for (const Core::Monster* monster : entry.monsters) {
                if (Column(Lane(entry.column, mirrored)).at(rows[entry.column]++)->name != monster->name)
                    return false;
            }
        }
        return true;
    }

    /// Deals it as the first of the track until chance turns it the wanted way.
    void GivenRiddle(const Core::Floor& riddle, bool mirrored) {
        // The riddle always takes place 0 with its crystal unpicked, so that a win moves the index
        // to 1 and the crystal seen afterwards belongs to this attempt.
        CurrentRun().portalFloors.front() = &riddle;
        CurrentRun().portalCurrentFloorIndex = 0;
        CurrentRun().cristalPicked.front() = false;
        for (int deal = 0; deal < MOST_DEALS; ++deal) {
            Floors().StartNewLevel(riddle, true);
            Settle();
            // A lesson may open with the riddle and is clicked away before the first move.
            ReadLesson();
            if (IsDealt(riddle, mirrored)) return;
        }
        FAIL() << "it is never dealt this way round";
    }

    void Make(Move move, bool mirrored) {
        if (move.cell != PLAYER_CELL) move.cell.x = Lane(move.cell.x, mirrored);
        if (move.card.empty()) {
            Take(move.cell.x);
        } else {
            Play(move.card, move.cell);
        }
    }

private:
    // If both ways were equally likely, thirty deals would miss the wanted one about once in 2^30
    // attempts.
    static constexpr int MOST_DEALS = 30;
};

TEST_F(Riddles, EachIsWonWithItsCrystalBothWaysRound) {
    // Read once before the first riddle: a life lost in any solution ends the test, as the later
    // ones are measured against the same number.
    const int lives = CurrentRun().portalHealth;
    for (const Core::Floor& riddle : Content().FindChapterByName("puzzle")->floors) {
        // A floor added to this chapter needs an entry in SOLUTIONS, written for the unmirrored
        // board.
        ASSERT_TRUE(SOLUTIONS.contains(riddle.name)) << riddle.name << " has no stored solution";
        for (const bool mirrored : {false, true}) {
            SCOPED_TRACE(riddle.name + (mirrored ? ", mirrored" : ""));
            GivenRiddle(riddle, mirrored);
            for (const Move& move : SOLUTIONS.at(riddle.name)) Make(move, mirrored);

            ASSERT_EQ(CurrentRun().portalHealth, lives);
            EXPECT_EQ(CurrentRun().portalCurrentFloorIndex, 1);
            EXPECT_TRUE(CurrentRun().cristalPicked.front());
        }
    }
}

}  // namespace
}  // namespace Vessa::Testing
