/*
 * Starts, stops and queries playback by editing the engine's list of voices under its mutex. Play
 * goes through PlayScheduled to StartVoice, whose id is kept in `_voice`; ids begin at 1, so 0
 * stands for no voice. IsPlaying and Position follow that one voice, while SetVolume and Stop
 * reach all voices of the player.
 */
#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioEngine.h"

namespace Vessa::Engine {
namespace {

using Voice = AudioEngine::Voice;

/// The voice with that id while it sounds or waits to; the engine's mutex must be held.
const Voice* FindVoice(const AudioEngine& engine, std::uint64_t id) {
    // An ended voice stays listed until the next Tick, hence the second test. The pointer is good
    // only while the lock is held, since the vector may move its elements.
    const auto voice = std::ranges::find(engine.voices, id, &Voice::id);
    return voice == engine.voices.end() || voice->EndedBy(engine.clock) ? nullptr : &*voice;
}

}  // namespace

void AudioPlayer::SetVolume(float volume) {
    _volume = volume;
    AudioEngine& engine = AudioEngine::Get();
    const std::scoped_lock lock(engine.mutex);
    for (Voice& voice : engine.voices) {
        if (voice.player == this) voice.volume = volume;
    }
}

void AudioPlayer::Play() {
    // Time 0 is never ahead of the clock, so StartVoice turns it into now.
    PlayScheduled(0);
}

void AudioPlayer::PlayScheduled(double clockTime) {
    _voice = clip ? StartVoice(*clip, clockTime) : 0;
}

std::uint64_t AudioPlayer::StartVoice(AudioClip& sound, double clockTime) {
    using State = AudioClip::State;
    // Loading comes before the lock, so that the device's thread need not wait for it in Mix.
    if (sound._state == State::unloaded || sound._state == State::loading) sound.LoadNow();
    const std::int64_t length = sound.SampleCount();

    AudioEngine& engine = AudioEngine::Get();
    const std::scoped_lock lock(engine.mutex);
    // The previous voice goes even if the new one cannot start.
    std::erase_if(engine.voices, [this](const Voice& voice) { return voice.id == _voice; });
    // A length of zero must not get through: a loop would take its position modulo zero.
    if (sound._state == State::failed || length == 0 || !IsActive()) return 0;
    // A start in the past becomes the present, without skipping into the clip. At pitch 1 a clip
    // with half the output's rate gets a step of 0.5. The lower bound on pitch keeps the step
    // positive, so a clip that does not loop still reaches its end.
    engine.voices.push_back({
        .id = ++engine.lastVoiceId,
        .player = this,
        .samples = sound._samples,
        .length = length,
        .offset = std::round(std::max(startOffset, 0.0) * sound.SampleRate()),
        .start = std::max<std::int64_t>(std::llround(clockTime * SAMPLE_RATE), engine.clock),
        .step = std::max<double>(pitch, 0.01) * sound.SampleRate() / SAMPLE_RATE,
        .loop = loop,
        .group = Lookup(engine.groups, group),
        .volume = _volume,
    });
    return engine.lastVoiceId;
}

void AudioPlayer::Stop() {
    AudioEngine& engine = AudioEngine::Get();
    const std::scoped_lock lock(engine.mutex);
    std::erase_if(engine.voices, [this](const Voice& voice) { return voice.player == this; });
}

bool AudioPlayer::IsPlaying() const {
    AudioEngine& engine = AudioEngine::Get();
    const std::scoped_lock lock(engine.mutex);
    return FindVoice(engine, _voice) != nullptr;
}

double AudioPlayer::Position() const {
    const int rate = clip ? clip->SampleRate() : SAMPLE_RATE;
    AudioEngine& engine = AudioEngine::Get();
    const std::scoped_lock lock(engine.mutex);
    const Voice* voice = FindVoice(engine, _voice);
    // Clip samples over the clip's rate give seconds within the clip. A voice still waiting for
    // its start reports its offset.
    return voice ? voice->PositionAt(engine.clock) / rate : 0;
}

}  // namespace Vessa::Engine
