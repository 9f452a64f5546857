#pragma once

#include <array>
#include <vector>

#include "audio/MusicSetData.h"

namespace Vessa {

/// Plays one music set without gaps: two players take turns, each clip scheduled ahead on the audio clock.
class MusicPlaybackSystem : public Component {
public:
    using MusicSet = MusicSetData::MusicSet;

    static inline Event<> OnPlaybackOrderChange;
    static inline Event<> OnMusicSetLoad;
    static inline Event<> OnMusicStart;
    static inline Event<> OnMusicStop;

    MusicPlaybackSystem();

    bool debugMessages = false;
    bool UnloadAudioDataOnStop = true;
    /// How long before its margin begins a clip is queued, in seconds.
    float lookAhead = 1;

    std::vector<int> playbackOrder;
    /// Where in `playbackOrder` the clip queued last stands.
    int playbackOrderPosition = 0;
    double nextStartTime = 0;
    double currentSectionLength = 0;
    double bufferLength = 0;
    bool playing = false;
    bool stopping = false;
    std::array<AudioPlayer*, 2> audioSources;
    const MusicSet* currentSet = nullptr;

    /// Asks for the set's clips. False, with a logged error, for a set that could never be played.
    bool LoadMusicSet(const MusicSet& musicSetToLoad);
    void UnloadMusicSet();
    /// A number past the last entry means the last. The position stays, so it tells at the next clip.
    void LoadClipOrderValues(int playthroughNumber, int stageNumber);
    void StartPlayback();
    /// To be called every frame while playing.
    void CheckForNextClip();
    void StopMusicSet(float fadeDuration);

private:
    static bool LoadAudioData(const MusicSet& set);
    static void UnloadAudioData(const MusicSet& set);
    void ValidateOrderPosition();
    void UpdateOrderPosition();
    void QueueNextClip(int clipIndex);
    void CalculateNextClipTime();
    Routine FadeOutMusic(float fadeDuration);
    void Tell(std::string_view message) const;

    bool firstClip = true;
    std::size_t toggle = 0;
};

}  // namespace Vessa
