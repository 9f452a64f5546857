#pragma once

#include <algorithm>

#include "flow/CinematicController.h"
#include "flow/LevelController.h"
#include "flow/TutorialController.h"
#include "support/game/GameTest.h"
#include "ui/run/RewardItems.h"
#include "ui/run/RewardsPanel.h"
#include "ui/run/TutorialMessagePanel.h"

namespace Vessa::Testing {

/// Plays the shipped chapters, and finds their floors by what they have rather than by name.
class FlowTest : public GameTest {
protected:
    static Core::LevelController& Floors() { return *Game().levelController; }
    static Core::TutorialController& Tutorial() { return *Game().tutorialController; }
    static Core::CinematicController& Cinematics() { return *Game().cinematicController; }
    static UI::RewardsPanel& Rewards() { return *Views().rewardsPanel; }

    /// Empty while none plays.
    static std::string CinematicName() {
        const Core::Cinematic* playing = Cinematics().PlayingCinematic();
        return playing ? playing->node.name : "";
    }

    template <class Test>
    const Core::Floor& GivenFloorWith(Test test) {
        const auto found =
            std::ranges::find_if(CurrentRun().floors, [&](const auto* floor) { return test(*floor); });
        const Core::Floor& floor =
            *CurrentRun().floors.at(static_cast<std::size_t>(found - CurrentRun().floors.begin()));
        GivenFloor(floor.name);
        return floor;
    }

    /// Puts stairs in front of her and clicks them, without waiting for what follows.
    void ClickStairs(const std::string& stairs = "stairs") {
        std::vector<Names> board(Game().level->columns.size());
        board.front() = {stairs};
        GivenBoard(board);
        ClickCell({0, 0});
    }

    void TakeStairs(const std::string& stairs = "stairs") {
        ClickStairs(stairs);
        Settle();
    }

    /// Clicks through the messages of a lesson and returns their keys.
    Names ReadLesson() {
        Names keys;
        while (const auto* step = Tutorial().CurrentStep()) {
            keys.push_back(step->textKey);
            Click(Views().tutorialMessagePanel->confirmButton);
            Settle();
        }
        return keys;
    }

    void RevealRewards() {
        for (const UI::SimpleRewardItem* item : Rewards().Items()) {
            Click(item->content);
            StepFor(0.4f);
        }
    }
};

}  // namespace Vessa::Testing
