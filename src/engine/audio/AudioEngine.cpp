/*
 * Mixes the playing voices into stereo float blocks, measured on a clock that counts output
 * frames. In device mode SDL's callback thread runs Mix, in buffer mode Tick runs it to extend the
 * recording, and in silent mode Tick merely moves the clock. Voices, groups, parameters and the
 * clock are shared between threads under the engine's mutex, while loads and the recording are
 * handled outside it. Mix works out a gain for each voice, adds up the audible ones, limits the
 * sum and then advances the clock.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/core/Math.h"
#include "engine/system/QuietProbe.h"

namespace Vessa::Engine {
namespace {

constexpr float SILENCE_DECIBELS = -80;
constexpr int DEVICE_BUFFER_SAMPLES = 1024;

/// Leaves everything below the knee alone and rounds peaks off instead of cutting them.
float Limit(float sample) {
    constexpr float KNEE = 0.9f;
    // A sample of 1.0 has an excess of 0.1 and comes out as 0.9 + 0.1 * tanh(1), about 0.976. As
    // tanh stays within 1, the result does too.
    const float excess = std::abs(sample) - KNEE;
    return excess <= 0 ? sample : std::copysign(KNEE + (1 - KNEE) * std::tanh(excess / (1 - KNEE)), sample);
}

void MixVoice(const AudioEngine::Voice& voice, float gain, std::int64_t clock, std::span<float> stereo) {
    const Samples& samples = *voice.samples;
    const auto count = static_cast<std::int64_t>(stereo.size() / 2);
    // A negative lastGain marks a voice that has had no block yet; it begins at its full gain
    // instead of fading in.
    const float firstGain = voice.lastGain < 0 ? gain : voice.lastGain;
    // A voice may start inside the block: with start 1500 and clock 1000 the first 500 frames are
    // left alone.
    for (std::int64_t i = std::max<std::int64_t>(voice.start - clock, 0);
         i < count && !voice.EndedBy(clock + i); ++i) {
        const double position = voice.PositionAt(clock + i);
        const auto here = static_cast<std::int64_t>(position);
        // After the last sample a loop blends into its first, while other clips repeat the last
        // one, so the read stays inside the data.
        const std::int64_t next = here + 1 < voice.length ? here + 1 : voice.loop ? 0 : here;
        const auto between = static_cast<float>(position - static_cast<double>(here));
        // A change of volume is spread over the block, or it would click.
        const float level = Lerp(firstGain, gain, static_cast<float>(i) / static_cast<float>(count)) / 32768;
        for (int side = 0; side < 2; ++side) {
            // A mono clip gives its one channel to both sides; channels after the second are not
            // heard.
            const int channel = std::min(side, samples.channels - 1);
            stereo[2 * i + side] += level * Lerp(samples.data[here * samples.channels + channel],
                                                 samples.data[next * samples.channels + channel], between);
        }
    }
}

}  // namespace

double AudioEngine::Voice::PositionAt(std::int64_t time) const {
    // Computed from the clock rather than summed up, so skipped blocks cause no drift. With offset
    // 10, step 0.5 and start 1000, time 1100 gives 60; a loop of length 40 wraps that to 20.
    // Before the start it stays at the offset.
    const double position = offset + static_cast<double>(std::max<std::int64_t>(time - start, 0)) * step;
    return loop ? std::fmod(position, static_cast<double>(length)) : position;
}

AudioEngine::AudioEngine(AudioOutput wanted) : _output(wanted) {
    if (wanted == AudioOutput::device) OpenDevice();
}

AudioEngine::~AudioEngine() {
    // Zero means that no device was opened, or that OpenDevice has already shut the subsystem
    // down.
    if (_device == 0) return;
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioEngine::OpenDevice() {
    const SDL_AudioSpec format{
        .freq = SAMPLE_RATE,
        .format = AUDIO_F32SYS,
        .channels = 2,
        .samples = DEVICE_BUFFER_SAMPLES,
        .callback =
            [](void* engine, Uint8* stream, int bytes) {
                // The size comes in bytes: 1024 stereo frames are 8192 bytes, or 2048 floats.
                static_cast<AudioEngine*>(engine)->Mix(
                    {reinterpret_cast<float*>(stream), bytes / sizeof(float)});
            },
        .userdata = this,
    };
    if (const QuietProbe quiet; SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    // SDL opens devices paused, so the callback only begins with this call.
    if (_device != 0) return SDL_PauseAudioDevice(_device, 0);
    Log::Warning("No sound device ({}); the game will be silent", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // From here on Tick has to move the clock, as no callback will.
    _output = AudioOutput::silent;
}

void AudioEngine::Tick(float realSeconds) {
    _elapsed += realSeconds;
    // Rounding the total instead of each frame's share keeps rounding errors from adding up.
    const std::int64_t due = std::llround(_elapsed * SAMPLE_RATE);
    if (_output == AudioOutput::buffer) {
        const std::size_t recorded = recording.size();
        recording.resize(static_cast<std::size_t>(due) * 2);
        Mix(std::span(recording).subspan(recorded));
    }
    {
        // Voices are dropped here and not while mixing, so that the device's thread frees no memory.
        const std::scoped_lock lock(mutex);
        if (_output == AudioOutput::silent) clock = due;
        std::erase_if(voices, [this](const Voice& voice) { return voice.EndedBy(clock); });
    }
    std::erase_if(_loads, [](Load& load) {
        // A deferred load reports `deferred`, not `timeout`, so get() runs its decoding right
        // here. The mutex is free again by now, so `done` may call functions that lock it.
        if (load.samples.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return false;
        load.done(load.samples.get());
        return true;
    });
}

void AudioEngine::LoadLater(std::function<std::shared_ptr<const Samples>()> decode,
                            std::function<void(std::shared_ptr<const Samples>)> done) {
    // Without a device, decoding waits for Tick and runs on its thread.
    const auto policy = _output == AudioOutput::device ? std::launch::async : std::launch::deferred;
    _loads.push_back({std::async(policy, std::move(decode)), std::move(done)});
}

float AudioEngine::GainOf(const Voice& voice) const {
    float decibels = 0;
    if (voice.group) {
        // Decibels add up: two parameters at -6 make -12, a factor of about 0.25. One at the
        // silence level gives exactly 0, which lets Mix skip the voice; a name without a value
        // changes nothing.
        for (const std::string& name : *voice.group) {
            const float* value = Lookup(parameters, name);
            if (value && *value <= SILENCE_DECIBELS) return 0;
            if (value) decibels += *value;
        }
    }
    return voice.volume * std::pow(10.0f, decibels / 20);
}

void AudioEngine::Mix(std::span<float> stereo) {
    const std::scoped_lock lock(mutex);
    std::ranges::fill(stereo, 0.0f);
    for (Voice& voice : voices) {
        const float gain = GainOf(voice);
        // A voice that has just become silent is mixed for one more block, to fade from its last
        // gain to zero.
        if (voice.samples && (gain > 0 || voice.lastGain > 0)) MixVoice(voice, gain, clock, stereo);
        voice.lastGain = gain;
    }
    for (float& sample : stereo) sample = Limit(sample);
    clock += static_cast<std::int64_t>(stereo.size() / 2);
}

namespace Mixer {

void AddGroup(std::string group, std::vector<std::string> parameters) {
    AudioEngine& engine = AudioEngine::Get();
    const std::scoped_lock lock(engine.mutex);
    // Voices keep pointers to these lists. The map does not move its elements when it grows, and a
    // repeated name overwrites the list in place.
    engine.groups[std::move(group)] = std::move(parameters);
}

float GetParameter(std::string_view parameter) {
    AudioEngine& engine = AudioEngine::Get();
    const std::scoped_lock lock(engine.mutex);
    const float* value = Lookup(engine.parameters, parameter);
    return value ? *value : 0;
}

void SetParameter(std::string_view parameter, float decibels) {
    AudioEngine& engine = AudioEngine::Get();
    const std::scoped_lock lock(engine.mutex);
    // Searching first means that a string is built only for a new name.
    float* value = Lookup(engine.parameters, parameter);
    (value ? *value : engine.parameters[std::string(parameter)]) = std::max(decibels, SILENCE_DECIBELS);
}

double Clock() {
    AudioEngine& engine = AudioEngine::Get();
    const std::scoped_lock lock(engine.mutex);
    return static_cast<double>(engine.clock) / SAMPLE_RATE;
}

std::span<const float> Recording() {
    // The span points into the vector, so it holds only until Tick next extends the recording.
    return AudioEngine::Get().recording;
}

}  // namespace Mixer
}  // namespace Vessa::Engine
