#pragma once

#include <string>
#include <string_view>

#include "audio/MusicPlaybackSystem.h"

namespace Vessa {

/// Starts and stops music sets, one at a time: idle, loading, playing, fading, idle.
class MusicController : public Component {
public:
    using MusicSet = MusicSetData::MusicSet;

    /// As a fade, this means `fadeDuration`.
    static constexpr float DEFAULT_FADE = -1;

    static inline Event<> OnControllerStart;
    static inline Event<> OnControllerStop;

    MusicController();

    MusicSetData& musicSetData;
    MusicPlaybackSystem& musicPlaybackSystem;
    bool debugMessages = false;
    float fadeDuration = 2;
    /// From the start of loading until playback has ended.
    bool isRunning = false;
    /// Empty while idle.
    std::string playingSetName;

    int stageNumber() const { return _stageNumber; }
    int playthroughNumber() const { return _playthroughNumber; }

    const MusicSet* GetMusicSet(std::string_view name) const;
    /// Refused while a set is running. An unknown set starts nothing.
    void StartMusic(std::string_view musicSetName, int newStageNumber);
    void StartMusic(int musicSetIndex, int newStageNumber);
    void StartMusic(const MusicSet& musicSetToStart, int newStageNumber) {
        StartMusicController(&musicSetToStart, newStageNumber);
    }
    void StartMusicController(const MusicSet* musicSet, int newStageNumber);
    /// Ends when the controller is idle again. A set that is still loading is dropped at once.
    Routine StopMusic(float fade);
    void UpdateStageNumber(int newPlaythroughNumber, int newStageNumber);
    static bool CheckIfAudioLoaded(const MusicSet& setToCheck);

private:
    Routine StartMusicSet(const MusicSet* currentSet, int newStageNumber);
    Task<bool> WaitForClips(const MusicSet* set);

    int _stageNumber = 0;
    int _playthroughNumber = 0;
    bool _loadingDropped = false;
};

}  // namespace Vessa
