/*
 * Plays the clips of a music set one after another in a repeating order, letting neighbours
 * overlap. Two players take turns, and each clip is scheduled on the mixer's clock ahead of its
 * start. The calls must come in order: `LoadMusicSet`, `LoadClipOrderValues`, `StartPlayback`,
 * then `CheckForNextClip` every frame. `StopMusicSet` fades out, stops both players and clears the
 * state for the next set.
 */
#include "audio/MusicPlaybackSystem.h"

#include <algorithm>

#include "audio/Mixing.h"
#include "engine/core/Log.h"

namespace Vessa {
namespace {

using namespace Audio::Mixing;

constexpr float PLAYING_DECIBELS = 0.05f;

// Empty lists fail at every level, because the later lookups and the wrap-around need at least one
// entry.
bool HasSoundOrders(const MusicSetData::MusicSet& set) {
    const auto isClip = [&](int index) { return index >= 0 && index < std::ssize(set.audioClips); };
    const auto allOf = [](const auto& list, auto test) {
        return !list.empty() && std::ranges::all_of(list, test);
    };
    return allOf(set.run, [&](const auto& playthrough) {
        return allOf(playthrough.clipOrderSets,
                     [&](const auto& stage) { return allOf(stage.clipOrder, isClip); });
    });
}

// Holds the index within the list: of three entries, index 5 gives the last and -1 the first. The
// list must not be empty, which `HasSoundOrders` has made sure of.
template <class T>
const T& EntryOrLast(const std::vector<T>& list, int index) {
    return list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}

}  // namespace

MusicPlaybackSystem::MusicPlaybackSystem()
    : audioSources{&node.Add<AudioPlayer>(MUSIC_GROUP), &node.Add<AudioPlayer>(MUSIC_GROUP)} {}

bool MusicPlaybackSystem::LoadMusicSet(const MusicSet& musicSetToLoad) {
    if (!HasSoundOrders(musicSetToLoad)) {
        Log::Error("The music set {} has an empty order, or one that names no clip", musicSetToLoad.setName);
        return false;
    }
    // Set before the clips load, so that `UnloadMusicSet` can release them if loading breaks off
    // partway.
    currentSet = &musicSetToLoad;
    // In seconds: 4 beats at 120 bpm make 60 / 120 * 4 = 2.
    bufferLength = 60.0 / currentSet->bpm * currentSet->beats;
    if (!LoadAudioData(musicSetToLoad)) return false;
    OnMusicSetLoad();
    return true;
}

bool MusicPlaybackSystem::LoadAudioData(const MusicSet& set) {
    int stalling = 0;
    for (std::size_t i = 0; i < set.audioClips.size(); ++i) {
        AudioClip* clip = set.audioClips[i];
        if (!clip) {
            Log::Error("Audio clip {} is null ; {}", i, set.setName);
            return false;
        }
        // Counted before `Load`, which may change the state. Clips that are already in memory
        // cause no delay and are left out.
        if (clip->LoadState() == AudioClip::State::unloaded && !clip->loadInBackground) ++stalling;
        clip->Load();
    }
    if (stalling > 0) {
        Log::Warning(
            "{} of the AudioClips that were loaded did not use 'Load in Background'. This may cause a delay "
            "on the main resource thread while audio data loads.",
            stalling);
    }
    return true;
}

void MusicPlaybackSystem::UnloadMusicSet() {
    if (UnloadAudioDataOnStop && currentSet) UnloadAudioData(*currentSet);
    // The next set must start at its first entry, not where this one stopped.
    playbackOrderPosition = 0;
    playbackOrder.clear();
    currentSet = nullptr;
    firstClip = true;
}

void MusicPlaybackSystem::UnloadAudioData(const MusicSet& set) {
    for (AudioClip* clip : set.audioClips) {
        if (clip) clip->Unload();
    }
}

void MusicPlaybackSystem::LoadClipOrderValues(int playthroughNumber, int stageNumber) {
    if (!currentSet) return Tell("Cannot load Clip Order Values: No Music Set has been loaded.");
    // The position is left as it is, so a change of stage during playback goes on from the same
    // place in the new order. Clips that are already scheduled are not affected.
    playbackOrder =
        EntryOrLast(EntryOrLast(currentSet->run, playthroughNumber).clipOrderSets, stageNumber).clipOrder;
    OnPlaybackOrderChange();
}

void MusicPlaybackSystem::StartPlayback() {
    if (playing) return Tell("Could not start Music Set: It's already Playing.");
    if (!currentSet) return Tell("Could not start Music Set: No Set has been loaded.");
    // An earlier fade has left this parameter at silence.
    Mixer::SetParameter(MUSIC_VOLUME, PLAYING_DECIBELS);
    // Due now, so the first check queues a clip without waiting.
    nextStartTime = Mixer::Clock();
    playing = true;
    OnMusicStart();
}

void MusicPlaybackSystem::CheckForNextClip() {
    // With a buffer of 2 seconds and a look-ahead of 1, a clip due at 100 is queued once the clock
    // has passed 97.
    if (Mixer::Clock() <= nextStartTime - bufferLength - lookAhead) return;
    ValidateOrderPosition();
    if (!firstClip) UpdateOrderPosition();
    QueueNextClip(playbackOrder.at(playbackOrderPosition));
    firstClip = false;
    CalculateNextClipTime();
}

// Needed when a new stage has a shorter order: position 4 in an order of three entries goes back
// to 0. `firstClip` is set again so that the step that follows does not skip entry 0.
void MusicPlaybackSystem::ValidateOrderPosition() {
    if (playbackOrderPosition < std::ssize(playbackOrder)) return;
    playbackOrderPosition = 0;
    firstClip = true;
    Tell("Playback Order Validation Failed: Playback position has been reset.");
}

void MusicPlaybackSystem::UpdateOrderPosition() {
    playbackOrderPosition = (playbackOrderPosition + 1) % static_cast<int>(playbackOrder.size());
}

void MusicPlaybackSystem::QueueNextClip(int clipIndex) {
    // Alternates between 0 and 1, as the other player may still be sounding the end of the
    // previous clip.
    toggle = 1 - toggle;
    AudioPlayer& player = *audioSources.at(toggle);
    player.clip = currentSet->audioClips.at(clipIndex);
    player.startOffset = currentSet->startTime;
    currentSectionLength = player.clip->Length();
    // After a stall longer than the look-ahead, go on from now rather than pile up the missed clips.
    nextStartTime = std::max(nextStartTime, Mixer::Clock());
    player.PlayScheduled(nextStartTime);
}

void MusicPlaybackSystem::CalculateNextClipTime() {
    // A clip of 30 seconds with a buffer of 2 puts the next start 26 seconds after its own, an
    // overlap of 4. A clip must be longer than two buffers for the time to advance.
    nextStartTime += currentSectionLength - 2 * bufferLength;
}

void MusicPlaybackSystem::StopMusicSet(float fadeDuration) {
    // The fade that is already running keeps its duration.
    if (stopping) return Tell("Cannot stop music playback: It's already stopping.");
    StartTask(FadeOutMusic(fadeDuration));
}

Routine MusicPlaybackSystem::FadeOutMusic(float fadeDuration) {
    stopping = true;
    // `playing` stays set during the fade, so further clips are still queued and the music does
    // not run out before it is silent.
    co_await FadeMixerGroup::StartFade(MUSIC_VOLUME, fadeDuration, 0);
    for (AudioPlayer* player : audioSources) player->Stop();
    // There is no wait between clearing the flags and unloading. `MusicController` therefore finds
    // both done when it resumes, and a new set cannot start in between and be unloaded by mistake.
    playing = stopping = false;
    UnloadMusicSet();
    OnMusicStop();
}

void MusicPlaybackSystem::Tell(std::string_view message) const {
    if (debugMessages) Log::Info("{}", message);
}

}  // namespace Vessa
