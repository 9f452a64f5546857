/*
 * Translates what happens in the game into a music set, a stage, an ambience and mixer levels.
 * Most handlers end in `ChangeMusic` and `ChangeAmbient`, which run their work as coroutines over
 * several frames, and a newer request cancels the one under way. Music has to stop completely
 * before the next set starts, while ambience fades one looping player down, swaps its clip and
 * fades it up again.
 */
#include <algorithm>
#include <array>

#include "audio/AudioController.h"
#include "audio/Mixing.h"
#include "audio/MusicController.h"
#include "content/Floor.h"
#include "flow/Cinematic.h"
#include "flow/Game.h"
#include "flow/LevelController.h"

namespace Vessa::Audio {
namespace {

using Core::Game;

constexpr const char* MEDUSA_MUSIC = "Music 7";
constexpr float DEFAULT_FADE = MusicController::DEFAULT_FADE;
// About a quarter of the full amplitude: 10^(-12/20) is 0.25.
constexpr float MAP_DECIBELS = -12;
constexpr float MAP_GLIDE_DURATION = 1;

/// Decibels by `Floor::ambientVolume`.
constexpr std::array<float, 4> AMBIENT_VOLUMES{Mixing::SILENT, -9, -5, -1};
constexpr float FADE_OUT_AMBIENT_DURATION = 1;
constexpr float FADE_IN_AMBIENT_DURATION = 2;

// False while there is no level, so it may be asked at any time in a run.
bool IsOnBoard(std::string_view monster, int rows = Core::Level::ALL_ROWS) {
    const Core::Level* level = Game::Instance->level.get();
    return level && !level->FindMonsters(monster, rows).empty();
}

}  // namespace

void AudioController::OnOpenMap(const Core::Floor& floor) {
    StartFloorMusicAndAmbient(floor);
    GlideMusicAndAmbientTo(MAP_DECIBELS);
}

void AudioController::OnCloseMap() {
    GlideMusicAndAmbientTo(0);
}

// Moves the parameter that music and ambience share, so their own fades continue beneath it. With
// the music switch off the target stays silence, and closing the map does not bring the music
// back.
void AudioController::GlideMusicAndAmbientTo(float decibels) {
    _glide.Kill();
    _glide = Tweens::MixerParameter(*this, Mixing::TOGGLE_MUSIC_AMBIENT, musicOn ? decibels : Mixing::SILENT,
                                    MAP_GLIDE_DURATION);
}

void AudioController::OnPlayCinematic(const Core::Cinematic& cinematic) {
    ChangeMusic(cinematic.music, 0, 0.1f);
    ChangeAmbient("", 0);
    // Lasts until `CinematicEnded`. This parameter is separate from the sound switch, so flipping
    // the switch meanwhile does not make effects audible.
    Mixer::SetParameter(Mixing::SFX_VOLUME, Mixing::SILENT);
}

void AudioController::CinematicEnded() {
    Mixer::SetParameter(Mixing::SFX_VOLUME, 0);
}

void AudioController::OnInGameCinematicEnd() {
    const Core::Run* run = Game::Instance->run.get();
    if (run && run->CurrentFloor()) StartFloorMusicAndAmbient(*run->CurrentFloor());
}

void AudioController::OnTitleScreenVisible() {
    ChangeMusic("Title", 0, DEFAULT_FADE);
    ChangeAmbient("", 0);
}

void AudioController::OnMedusaAppear() {
    ChangeMusic(MEDUSA_MUSIC, 0, 0);
}

void AudioController::OnPandoraAppear() {
    // Forced, because an unforced change within the same set would only swap the order and let
    // clips already queued play on.
    ChangeMusic("Music 11", 1, 0, true);
}

void AudioController::changeMusicFinalCutsceneIntro() {
    ChangeMusic("Music 13 intro", 0, DEFAULT_FADE);
}

void AudioController::OnGameOver() {
    ChangeMusic("Music 17", 0, 0);
}

void AudioController::OnSavedByTolvar(const Core::Floor& floor) {
    ChangeMusic(floor.music, floor.musicStage, 1);
}

void AudioController::StartFloorMusicAndAmbient(const Core::Floor& floor) {
    if (floor.name == "16") {
        ChangeMusic(floor.music, IsOnBoard("pandora", floor.action) ? 1 : 0, DEFAULT_FADE, true);
    } else {
        // On this floor, with a new level loaded, the music changes if medusa is in the rows given
        // by `floor.action` or nowhere on the board. If she is only in other rows, the floor keeps
        // its own music.
        const bool medusaMet = floor.name == "10C" && Game::Instance->levelController->newLevelLoaded &&
                               (IsOnBoard("medusa", floor.action) || !IsOnBoard("medusa"));
        ChangeMusic(medusaMet ? MEDUSA_MUSIC : floor.music, floor.musicStage, DEFAULT_FADE);
    }
    ChangeAmbient(floor.ambientLoop, floor.ambientVolume);
}

void AudioController::ChangeMusic(std::string musicName, int musicStage, float fadeOutDuration,
                                  bool forceUpdate) {
    // A change that is still under way has already told the old set to stop, so that set cannot be kept.
    const bool keepsSet =
        !forceUpdate && changeMusicRoutine.Done() && musicController.playingSetName == musicName;
    changeMusicRoutine.Cancel();
    // While idle the playing name is empty, so a request for silence matches it and there is
    // nothing to do.
    if (!keepsSet) {
        changeMusicRoutine = StartTask(SwitchMusic(std::move(musicName), musicStage, fadeOutDuration));
    } else if (!musicName.empty()) {
        musicController.UpdateStageNumber(0, musicStage);
    }
}

Routine AudioController::SwitchMusic(std::string musicName, int musicStage, float fadeOutDuration) {
    // `StartMusic` refuses while a set is running, hence the wait. If this coroutine is cancelled
    // here, the fade goes on in the playback system's own task, and the next change waits for that
    // same stop.
    co_await musicController.StopMusic(fadeOutDuration);
    if (!musicName.empty()) musicController.StartMusic(musicName, musicStage);
}

void AudioController::ChangeAmbient(std::string ambientName, int ambientVolume) {
    _ambientChange.Cancel();
    StartTask(SwitchAmbient(std::move(ambientName), ambientVolume), &_ambientChange);
}

Routine AudioController::SwitchAmbient(std::string ambientName, int ambientVolume) {
    const AmbientData* wanted = GetAmbientData(ambientName);
    // For the ambience that is already current, both this block and the loading are skipped and
    // only the level changes. That includes one whose fade-out was cancelled halfway: it is still
    // current, so its volume climbs back from where it was.
    if (currentAmbientData && currentAmbientData != wanted) {
        co_await Tweens::MixerParameter(*this, Mixing::AMBIENT_VOLUME, Mixing::SILENT,
                                        FADE_OUT_AMBIENT_DURATION)
            .Eased(Ease::inQuad)
            .In(_ambientChange);
        ambientAudioSource.Stop();
        // The player has been stopped first, so the clip is no longer in use when its data goes.
        std::exchange(currentAmbientData, nullptr)->clip->Unload();
    }
    // An empty or unknown name ends here, in silence.
    if (!wanted) co_return;

    if (!currentAmbientData) {
        wanted->clip->Load();
        // Waits for any state but `loading`, so a clip that failed does not hold the coroutine
        // here.
        co_await Until([wanted] { return wanted->clip->LoadState() != AudioClip::State::loading; });
        currentAmbientData = wanted;
        ambientAudioSource.clip = wanted->clip;
        ambientAudioSource.Play();
    }
    // Volume 2 gives -5 decibels, and 7 is held to the last entry, -1. Volume 0 keeps the ambience
    // running unheard.
    const float level =
        AMBIENT_VOLUMES[std::clamp<std::size_t>(ambientVolume, 0, AMBIENT_VOLUMES.size() - 1)];
    Tweens::MixerParameter(*this, Mixing::AMBIENT_VOLUME, level, FADE_IN_AMBIENT_DURATION).In(_ambientChange);
}

}  // namespace Vessa::Audio
