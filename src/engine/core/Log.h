#pragma once

#include <functional>
#include <string>

#include <fmt/core.h>

#include "engine/core/Namespace.h"

/// The program's log. Any thread may write to it.
namespace Vessa::Engine::Log {

enum class Level { info, warning, error };

using Sink = std::function<void(Level, const std::string&)>;

/// Sends every line to `sink` and returns the one it replaces. With none, warnings and errors go to stderr.
Sink SetSink(Sink sink);
/// Lets info lines reach stderr too.
void SetVerbose(bool verbose);
void Write(Level level, const std::string& line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Vessa::Engine::Log
