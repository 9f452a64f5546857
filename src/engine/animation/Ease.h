#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Namespace.h"

namespace Vessa::Engine {

// clang-format off
enum class Ease {
    linear, step,
    inSine, outSine, inOutSine,
    inQuad, outQuad, inOutQuad,
    inCubic, outCubic, inOutCubic,
    inQuart, outQuart, inOutQuart,
    inQuint, outQuint, inOutQuint,
    inExpo, outExpo, inOutExpo,
    inCirc, outCirc, inOutCirc,
    inBack, outBack, inOutBack,
    inElastic, outElastic, inOutElastic,
    inBounce, outBounce, inOutBounce,
};
// clang-format on

/// Maps progress from 0 to 1 onto the curve.
float Evaluate(Ease ease, float progress);
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace Vessa::Engine
