#pragma once

namespace Vessa::Engine {

/// Discards standard error while it lives. Looking for a display or a sound card, the system's libraries
/// complain there about every one they try, and would bury the one line that tells the player the outcome.
class QuietProbe {
public:
    QuietProbe();
    ~QuietProbe();
    QuietProbe(const QuietProbe&) = delete;
    QuietProbe& operator=(const QuietProbe&) = delete;

private:
    int _standardError;
};

}  // namespace Vessa::Engine
