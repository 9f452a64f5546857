#pragma once

#include "content/EnumNames.h"

namespace Vessa::Core {

enum class GameMode { Normal, Easy, Nightmare };

/// The kind of run; `Chronos` is the timed one.
enum class RunType { Tolvar, Descent, Hades, Chronos };

EnumNames NamesOf(GameMode);
EnumNames NamesOf(RunType);

}  // namespace Vessa::Core
