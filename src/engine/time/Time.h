#pragma once

#include <cstdint>

#include "engine/core/Namespace.h"

/// The game's clock, in seconds. "Real" times ignore the time scale; tests step them too.
namespace Vessa::Engine::Time {

float Delta();
float RealDelta();
double Now();
double RealNow();
std::int64_t Frame();

float Scale();
void SetScale(float scale);

/// Frames a second that the main loop aims for; 0 or less for no limit of its own.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
int VSyncCount();
void SetVSyncCount(int count);

}  // namespace Vessa::Engine::Time
