#pragma once

#include <functional>

#include "engine/core/Namespace.h"

/// Writes files on a thread of its own, one after another in the order they were asked for, so that a
/// slow disk never holds up a frame. Whoever reads what was written waits for `Finish` first.
namespace Vessa::Engine::WriteQueue {

/// A write gives false when it failed, and has logged why.
using Write = std::function<bool()>;

/// Runs `write` once every write posted before it has ended.
void Post(Write write);
/// Whether every write posted so far has ended.
bool Idle();
/// Waits until it is idle. False when a write that ended since the last call failed.
bool Finish();

}  // namespace Vessa::Engine::WriteQueue
