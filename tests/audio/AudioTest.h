#pragma once

#include <algorithm>
#include <cmath>

#include "audio/AudioController.h"
#include "audio/MusicController.h"
#include "support/EngineTest.h"

namespace Vessa::Testing {

/// The game's sound on its own, mixed into a buffer.
class AudioTest : public EngineTest {
protected:
    AudioTest() {
        RuntimeOptions options;
        options.seed = 1;
        options.audio = AudioOutput::buffer;
        Restart(std::move(options));
        audio = &Scene::Create("audio").Add<Audio::AudioController>();
    }

    MusicController& Controller() { return audio->musicController; }

    /// The highest sample of the time to come.
    float PeakOver(float seconds) {
        const std::size_t start = Mixer::Recording().size();
        StepFor(seconds);
        float peak = 0;
        for (const float sample : Mixer::Recording().subspan(start)) peak = std::max(peak, std::abs(sample));
        return peak;
    }

    Audio::AudioController* audio = nullptr;
};

}  // namespace Vessa::Testing
