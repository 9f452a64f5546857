#pragma once

#include <future>
#include <mutex>
#include <vector>

#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/core/Service.h"

namespace Vessa::Engine {

/// The voices that are sounding, and the clock and device they are mixed for.
class AudioEngine : public Service<AudioEngine> {
public:
    /// One playing of a clip. Where it stands follows from the clock, so it needs no mixing to move on.
    struct Voice {
        std::uint64_t id = 0;
        const AudioPlayer* player = nullptr;
        std::shared_ptr<const Samples> samples;  ///< None while the output is silent.
        std::int64_t length = 0;                 ///< In samples of the clip, as is `offset`.
        double offset = 0;
        std::int64_t start = 0;  ///< On the clock.
        double step = 1;         ///< Samples of the clip for one of the output.
        bool loop = false;
        const std::vector<std::string>* group = nullptr;  ///< Its parameters; none outside any group.
        float volume = 1;
        float lastGain = -1;

        double PositionAt(std::int64_t clock) const;
        bool EndedBy(std::int64_t clock) const {
            return !loop && PositionAt(clock) >= static_cast<double>(length);
        }
    };

    explicit AudioEngine(AudioOutput wanted);
    ~AudioEngine();

    AudioOutput Output() const { return _output; }
    /// Moves the clock on unless a device does, and hands over finished loads.
    void Tick(float realSeconds);
    /// Runs `decode`, on another thread when a device is playing, and then `done` in a later frame.
    void LoadLater(std::function<std::shared_ptr<const Samples>()> decode,
                   std::function<void(std::shared_ptr<const Samples>)> done);

    // The device's thread reads these; hold `mutex` to touch them.
    std::mutex mutex;
    std::int64_t clock = 0;
    std::vector<Voice> voices;
    StringMap<std::vector<std::string>> groups;
    StringMap<float> parameters;

    std::uint64_t lastVoiceId = 0;
    std::vector<float> recording;

private:
    struct Load {
        std::future<std::shared_ptr<const Samples>> samples;
        std::function<void(std::shared_ptr<const Samples>)> done;
    };

    void OpenDevice();
    void Mix(std::span<float> stereo);
    float GainOf(const Voice& voice) const;

    AudioOutput _output;
    std::uint32_t _device = 0;
    double _elapsed = 0;
    std::vector<Load> _loads;
};

}  // namespace Vessa::Engine
