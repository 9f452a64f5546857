#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vessa::Autoplay {

enum class Outcome { won, lost, stopped, stalled, error };

/// What became of one run.
struct Report {
    /// On one line.
    std::string ToJson() const;

    std::uint64_t seed = 0;
    Outcome outcome = Outcome::stopped;
    /// Of a loss: "health", "cards", "time" or "resigned".
    std::string cause;
    /// The last floor's place in the run, from 1, and its name.
    int floor = 0;
    std::string floorName;
    int turns = 0;
    std::int64_t frames = 0;
    /// Logged errors, broken checks and stalls.
    std::vector<std::string> errors;
    std::string stateAtFirstError;
};

}  // namespace Vessa::Autoplay
