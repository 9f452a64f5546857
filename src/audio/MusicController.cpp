/*
 * Carries one music set from loading to its end in a single coroutine, which then asks the
 * playback system every frame whether the next clip is due. `isRunning` spans that whole time and
 * is cleared last. `StopMusic` requests the end and waits for that flag, so a new set can be
 * started as soon as it returns.
 */
#include "audio/MusicController.h"

#include <algorithm>

#include "engine/Engine.h"

namespace Vessa {

MusicController::MusicController()
    : musicSetData(node.Add<MusicSetData>()), musicPlaybackSystem(node.Add<MusicPlaybackSystem>()) {}

const MusicController::MusicSet* MusicController::GetMusicSet(std::string_view name) const {
    const auto set = std::ranges::find(musicSetData.musicSets, name, &MusicSet::setName);
    return set == musicSetData.musicSets.end() ? nullptr : &*set;
}

void MusicController::StartMusic(std::string_view musicSetName, int newStageNumber) {
    const MusicSet* set = GetMusicSet(musicSetName);
    if (!set) Log::Warning("Music not found : {}", musicSetName);
    // An unknown name passes null on, which `StartMusicController` ignores.
    StartMusicController(set, newStageNumber);
}

void MusicController::StartMusic(int musicSetIndex, int newStageNumber) {
    StartMusicController(&musicSetData.musicSets.at(musicSetIndex), newStageNumber);
}

void MusicController::StartMusicController(const MusicSet* musicSet, int newStageNumber) {
    if (isRunning) {
        if (debugMessages) Log::Info("Cannot Start Music Controller: It's already running.");
    } else if (musicSet) {
        // The set is kept by pointer until playback ends, so it must outlive the run.
        StartTask(StartMusicSet(musicSet, newStageNumber));
    }
}

Routine MusicController::StartMusicSet(const MusicSet* currentSet, int newStageNumber) {
    isRunning = true;
    playingSetName = currentSet->setName;
    _stageNumber = newStageNumber;
    _loadingDropped = false;
    OnControllerStart();

    if (musicPlaybackSystem.LoadMusicSet(*currentSet) && co_await WaitForClips(currentSet)) {
        // Uses the member, not the parameter: `UpdateStageNumber` may have changed the stage while
        // the clips were loading.
        musicPlaybackSystem.LoadClipOrderValues(_playthroughNumber, _stageNumber);
        musicPlaybackSystem.StartPlayback();
        // `FadeOutMusic` ends this loop by clearing `playing`.
        while (musicPlaybackSystem.playing) {
            musicPlaybackSystem.CheckForNextClip();
            co_await NextFrame();
        }
    } else {
        // A set that played is unloaded at the end of its fade. This covers the others: refused,
        // failed or dropped while loading, perhaps with some clips already requested.
        musicPlaybackSystem.UnloadMusicSet();
    }

    _stageNumber = newStageNumber;
    playingSetName.clear();
    // `isRunning` is still set here, so a listener that starts a set at this moment is refused.
    OnControllerStop();
    isRunning = false;
}

Task<bool> MusicController::WaitForClips(const MusicSet* set) {
    while (!_loadingDropped && !CheckIfAudioLoaded(*set)) {
        // Without this check a failed clip would keep the loop waiting forever. Null entries
        // cannot occur, since `LoadMusicSet` has turned such a set away.
        const auto failed =
            std::ranges::find(set->audioClips, AudioClip::State::failed, &AudioClip::LoadState);
        if (failed != set->audioClips.end()) {
            Log::Error("The clip {} of the music set {} failed to load", (*failed)->name, set->setName);
            co_return false;
        }
        co_await NextFrame();
    }
    co_return !_loadingDropped;
}

Routine MusicController::StopMusic(float fade) {
    if (!isRunning) {
        if (debugMessages) Log::Info("Cannot stop music playback: No music is playing.");
        co_return;
    }
    if (musicPlaybackSystem.playing) {
        musicPlaybackSystem.StopMusicSet(fade == DEFAULT_FADE ? fadeDuration : fade);
    } else {
        // `WaitForClips` sees this on its next pass and gives up.
        _loadingDropped = true;
    }
    co_await Until([this] { return !isRunning; });
}

// While idle the numbers are merely stored. The next start replaces the stage but keeps the
// playthrough.
void MusicController::UpdateStageNumber(int newPlaythroughNumber, int newStageNumber) {
    _playthroughNumber = newPlaythroughNumber;
    _stageNumber = newStageNumber;
    if (isRunning) musicPlaybackSystem.LoadClipOrderValues(_playthroughNumber, _stageNumber);
}

bool MusicController::CheckIfAudioLoaded(const MusicSet& setToCheck) {
    return std::ranges::all_of(setToCheck.audioClips, [](const AudioClip* clip) {
        return clip && clip->LoadState() == AudioClip::State::loaded;
    });
}

}  // namespace Vessa
