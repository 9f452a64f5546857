// A clean soak means something only if the autoplayer would have noticed.

#include "autoplay/driver/Referee.h"
#include "autoplay/driver/Watchdog.h"
#include "support/game/RulesTest.h"
#include "ui/Widgets.h"

namespace Vessa::Testing {
namespace {

using Autoplay::Screen;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

class AutoplayChecks : public RulesTest {
protected:
    void SetUp() override {
        Start();
        Arrange();
    }
    void Arrange() { Given("skelet stairs | ox", {"sword", "stone"}); }

    /// What a referee finds in the first second of her move.
    static Names Findings() {
        Autoplay::Referee referee(false);
        Names findings;
        for (float time = 0; time < 1; time += FRAME)
            std::ranges::copy(referee.Watch(Autoplay::CurrentScreen()), std::back_inserter(findings));
        return findings;
    }

    /// For how many seconds the watchdog keeps quiet while `screenAt` says what shows.
    static int SecondsUntilStall(const std::function<Screen(int)>& screenAt) {
        Autoplay::Watchdog watchdog;
        int seconds = 0;
        while (seconds < 10'000 && !watchdog.Watch(screenAt(seconds), 1)) ++seconds;
        return seconds;
    }
};

TEST_F(AutoplayChecks, EachFaultIsFound) {
    const std::vector<std::pair<std::string, Action>> faults{
        {"cell 1,0 holds skelet but shows ox", [] { std::swap(Column(0)[0], Column(1)[0]); }},
        {"cell 1,0 holds - but shows ox", [] { Column(1)[0] = nullptr; }},
        {"the hand holds 1 cards but shows 2", [] { CurrentRun().hand.pop_back(); }},
        {"sword in the hand has no view",
         [] { CurrentRun().hand[0] = std::make_shared<Core::Card>(*CurrentRun().hand[0]); }},
        {"the floor has no way out", [this] { Given("skelet | ox"); }},
        {"missing text", [] { UI::AddLabel(*Views().gameUI, "no_such_key", {}); }},
    };
    for (const auto& [finding, commit] : faults) {
        Arrange();
        EXPECT_THAT(Findings(), IsEmpty());
        commit();
        EXPECT_THAT(Findings(), Contains(HasSubstr(finding)));
    }
}

TEST_F(AutoplayChecks, AStallIsNoticedEvenWhileScreensComeAndGo) {
    EXPECT_NEAR(SecondsUntilStall([](int) { return Screen::busy; }), 60, 2);
    EXPECT_LT(SecondsUntilStall([](int second) { return second % 2 ? Screen::board : Screen::menu; }), 600);

    // As when a floor is restarted over and over.
    const auto restarts = [](int second) {
        CurrentRun().coins = second;
        return second % 2 ? Screen::board : Screen::map;
    };
    EXPECT_NEAR(SecondsUntilStall(restarts), 3600, 2);
}

}  // namespace
}  // namespace Vessa::Testing
