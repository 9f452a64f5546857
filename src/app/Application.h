#pragma once

#include "flow/Boot.h"

namespace Vessa::App {

struct Options {
    /// Sets the edition's debug flag, whatever assets/Edition.xml says.
    bool debug = false;
    /// Seconds that each start picture shows. Tests and bots have no need to look at them.
    float pictureTime = Boot::DEFAULT_SHOW_TIME;
};

/// Puts the start scene into the current `Runtime`. Running or stepping that does the rest: start-up, the
/// intro, the title screen. Throws when the edition's settings or the string tables cannot be read.
void Start(const Options& options = {});

}  // namespace Vessa::App
