#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"

namespace Vessa {
class MusicController;
}

namespace Vessa::Core {
class Cinematic;
struct Floor;
}  // namespace Vessa::Core

namespace Vessa::Audio {

/// The game's one door to sound: effects by name, the music and ambience of each event, and the
/// player's two switches. The clips NAME.1, NAME.2, ... are the takes of the effect NAME, and
/// ambience_NAME is the ambience NAME.
class AudioController : public Component {
public:
    struct SFXData {
        std::string name;
        std::vector<AudioClip*> clips;
    };
    struct AmbientData {
        std::string name;
        AudioClip* clip = nullptr;
    };

    AudioController();

    MusicController& musicController;

    // Effects.
    void PlaySFX(std::string_view sfxName, bool loop = false);
    void StopLoopingSFX(std::string_view sfxName);
    void StopAllLoopingSFX();
    bool IsSFXLooping(std::string_view sfxName) const { return GetSFXLooping(sfxName) != nullptr; }
    AudioPlayer* GetSFXLooping(std::string_view sfxName) const;
    const SFXData* GetSFXData(std::string_view name) const;
    const AmbientData* GetAmbientData(std::string_view name) const;

    // The switches.
    bool IsSoundOn() const { return soundOn; }
    bool IsMusicOn() const { return musicOn; }
    void ToggleSound();
    void ToggleMusic();

    // What happens in the game.
    void OnOpenMap(const Core::Floor& floor);
    void OnCloseMap();
    void OnPlayCinematic(const Core::Cinematic& cinematic);
    void CinematicEnded();
    void OnInGameCinematicEnd();
    void OnTitleScreenVisible();
    void OnMedusaAppear();
    void OnPandoraAppear();
    void changeMusicFinalCutsceneIntro();
    void OnGameOver();
    void OnSavedByTolvar(const Core::Floor& floor);

    void StartFloorMusicAndAmbient(const Core::Floor& floor);
    /// An empty name is silence. The set that is playing only changes its stage, unless `forceUpdate`.
    void ChangeMusic(std::string musicName, int musicStage, float fadeOutDuration, bool forceUpdate = false);

    void Update() override;

private:
    void ReadTables();
    AudioPlayer& GetSFXInstance();
    void UpdateSoundAndMusicToggles();
    void GlideMusicAndAmbientTo(float decibels);
    Routine SwitchMusic(std::string musicName, int musicStage, float fadeOutDuration);
    void ChangeAmbient(std::string ambientName, int ambientVolume);
    Routine SwitchAmbient(std::string ambientName, int ambientVolume);

    AudioPlayer& ambientAudioSource;
    std::vector<SFXData> sfxDatas;
    std::vector<AmbientData> ambientData;
    std::deque<AudioPlayer*> inactiveSFXs;
    std::vector<AudioPlayer*> activeSFXs;
    std::map<std::string, AudioPlayer*, std::less<>> loopingSFXs;
    const AmbientData* currentAmbientData = nullptr;
    bool soundOn;
    bool musicOn;
    Job changeMusicRoutine;
    Scope _ambientChange;
    Tween _glide;
};

}  // namespace Vessa::Audio
