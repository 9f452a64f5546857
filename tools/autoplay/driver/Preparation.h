#pragma once

#include "autoplay/driver/Options.h"

/// What is put into the data folder before the game is played. Only here does the autoplayer write anything.
namespace Vessa::Autoplay::Preparation {

/// Answers the questions of a first launch, and lifts the locks on the asked mode and run type.
void SetPreferences(const Options& options);
/// The menus lead a new profile straight into the first kind of run, so any other needs a save.
bool NeedsSave(const Options& options);
/// Saves a profile of the asked kind from a game that has started without one.
void WriteSave(const Options& options);

}  // namespace Vessa::Autoplay::Preparation
