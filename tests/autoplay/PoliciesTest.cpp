#include "autoplay/policies/RandomPolicy.h"
#include "support/game/GameTest.h"

namespace Vessa::Testing {
namespace {

using AutoplayPolicies = GameTest;

// A hand that nothing on the board takes can leave her on a floor for good; a player would give the run up,
// and a soak must not take it for a stall.
TEST_F(AutoplayPolicies, TheRandomPlayerGivesUpAFloorThatItCannotLeave) {
    StartRun();
    Autoplay::RandomPolicy policy(1);
    EXPECT_NE(policy.ChooseMove().kind, Autoplay::Move::Kind::resign);

    CurrentRun().turnNumberForThisLevel = 1000;
    EXPECT_EQ(policy.ChooseMove().kind, Autoplay::Move::Kind::resign);
}

}  // namespace
}  // namespace Vessa::Testing
