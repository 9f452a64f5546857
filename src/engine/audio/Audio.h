#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Vessa::Engine {

inline constexpr int SAMPLE_RATE = 44100;

/// Decoded sound: interleaved samples.
struct Samples {
    int channels = 1;
    int rate = SAMPLE_RATE;
    std::vector<std::int16_t> data;
};

/// A sound whose samples are in memory only between `Load` and `Unload`. Playing it loads it.
class AudioClip : public Object {
public:
    enum class State { unloaded, loading, loaded, failed };

    /// A clip in an Ogg file.
    AudioClip(std::string clipName, std::string file);
    /// A clip made by code.
    AudioClip(std::string clipName, Samples samples);

    const std::string name;
    /// `Load` returns at once and the state changes in a later frame.
    bool loadInBackground = false;

    State LoadState() const { return _state; }
    void Load();
    void Unload();
    /// Samples per channel.
    std::int64_t SampleCount() const;
    int SampleRate() const;
    double Length() const { return static_cast<double>(SampleCount()) / SampleRate(); }

private:
    friend class AudioPlayer;
    void ReadHeader() const;
    void LoadNow();
    void Finish(std::shared_ptr<const Samples> samples);

    std::string _file;
    State _state = State::unloaded;
    std::shared_ptr<const Samples> _samples;
    mutable std::int64_t _sampleCount = -1;
    mutable int _sampleRate = SAMPLE_RATE;
};

/// Plays one clip at a time. It falls silent when disabled.
class AudioPlayer : public Component {
public:
    explicit AudioPlayer(std::string mixerGroup = {}) : group(std::move(mixerGroup)) {}

    // Read when playing starts.
    AudioClip* clip = nullptr;
    std::string group;
    bool loop = false;
    float pitch = 1;
    /// Seconds into the clip at which it starts.
    double startOffset = 0;

    float Volume() const { return _volume; }
    void SetVolume(float volume);

    void Play();
    /// Starts on the very sample of that time of `Mixer::Clock`.
    void PlayScheduled(double clockTime);
    void Stop();
    /// True from `Play` or `PlayScheduled` until the clip has ended.
    bool IsPlaying() const;
    /// Seconds into the clip; 0 when it is not playing.
    double Position() const;

    void OnDisable() override { Stop(); }

private:
    std::uint64_t StartVoice(AudioClip& sound, double clockTime);

    float _volume = 1;
    std::uint64_t _voice = 0;
};

/// Sums the players into the output.
namespace Mixer {

/// Declares a group whose loudness is the sum of the named decibel parameters.
void AddGroup(std::string group, std::vector<std::string> parameters);
/// Parameters start at 0; -80 and below is silence.
float GetParameter(std::string_view parameter);
void SetParameter(std::string_view parameter, float decibels);
/// Seconds of sound put out so far. It runs without a sound device too.
double Clock();
/// With `AudioOutput::buffer`: everything mixed so far, as interleaved stereo.
std::span<const float> Recording();

}  // namespace Mixer
}  // namespace Vessa::Engine
