/*
 * Passes log lines to the installed sink, or to stderr without one. One mutex covers the settings
 * and the writing, so lines from different threads do not mix.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Vessa::Engine::Log {
namespace {

// Recursive, so that a sink may log something itself without deadlocking.
std::recursive_mutex mutex;
Sink currentSink;
bool showsInfo = false;

}  // namespace

Sink SetSink(Sink sink) {
    const std::scoped_lock lock(mutex);
    return std::exchange(currentSink, std::move(sink));
}

void SetVerbose(bool verbose) {
    const std::scoped_lock lock(mutex);
    showsInfo = verbose;
}

void Write(Level level, const std::string& line) {
    const std::scoped_lock lock(mutex);
    if (currentSink) {
        // A sink gets info lines whatever `showsInfo` says.
        currentSink(level, line);
    } else if (level != Level::info || showsInfo) {
        const char* label = level == Level::error ? "error" : level == Level::warning ? "warning" : "info";
        std::fprintf(stderr, "%s: %s\n", label, line.c_str());
    }
}

}  // namespace Vessa::Engine::Log
