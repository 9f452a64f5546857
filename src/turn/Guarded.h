#pragma once

#include <exception>
#include <string_view>

#include "flow/RunLifecycle.h"

namespace Vessa::Core {

/// Runs a step whose failure must not stop the turn. False when it failed.
template <class Step>
bool Guarded(std::string_view failureMessage, Step step) {
    try {
        step();
        return true;
    } catch (const std::exception& failure) {
        GameUtil::LogError(failureMessage, failure);
        return false;
    }
}

}  // namespace Vessa::Core
