#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "content/GameMode.h"

namespace Vessa::Autoplay {

enum class PolicyKind { skilled, random, monkey };
enum class ProfileKind { fresh, veteran };

/// How one run is to be played. The program's `--help` describes each field.
struct Options {
    static constexpr float HUMAN_PACE = 2;

    float SecondsPerMove() const { return pace.value_or(runType == Core::RunType::Chronos ? HUMAN_PACE : 0); }

    std::uint64_t seed = 0;
    Core::GameMode mode = Core::GameMode::Normal;
    Core::RunType runType = Core::RunType::Tolvar;
    PolicyKind policy = PolicyKind::skilled;
    ProfileKind profile = ProfileKind::fresh;
    std::string language = "En";
    /// Empty: a temporary folder.
    std::filesystem::path dataDirectory = {};
    std::optional<int> maxTurns = {};
    /// Empty: no pictures.
    std::filesystem::path shotDirectory = {};
    std::optional<float> pace = {};
    int framesPerSecond = 30;
    bool trace = false;
};

}  // namespace Vessa::Autoplay
