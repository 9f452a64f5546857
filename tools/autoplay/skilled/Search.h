#pragma once

#include <optional>
#include <vector>

#include "autoplay/skilled/Forecast.h"

namespace Vessa::Autoplay::Search {

struct Plan {
    Forecast::Step first;
    /// When the monsters have answered this turn.
    int healthLeft = 0;
};

/// The best way to go on, judged over this turn and the next. It starts with one of `firstSteps`, of which
/// there is at least one.
Plan BestPlan(const Position& start, const std::vector<Forecast::Step>& firstSteps);

/// The first move of the shortest solution of a riddle, with its crystal if that can be had.
std::optional<Forecast::Step> SolveRiddle(const Position& start);

}  // namespace Vessa::Autoplay::Search
