/*
 * Sorts the clips into effects and ambiences by their names, plays effects on a pool of reusable
 * players, and applies the player's two switches. A player moves from the idle queue to the active
 * list in `PlaySFX` and back in `Update`, once it has finished. Loops are also listed by name,
 * which allows one of each and lets them be stopped. The switches work on mixer parameters, so
 * sounds run on unheard while they are off.
 */
#include "audio/AudioController.h"

#include <algorithm>

#include "audio/Mixing.h"
#include "audio/MusicController.h"
#include "engine/Engine.h"
#include "foundation/Collections.h"
#include "foundation/PreferenceKeys.h"

namespace Vessa::Audio {
namespace {

constexpr std::string_view AMBIENCE_PREFIX = "ambience_";
constexpr float LOOP_FADE_DURATION = 1;

// A missing preference is written as 1, so both switches start out on.
bool ReadSwitch(std::string_view preference) {
    if (!Preferences::HasKey(preference)) Preferences::SetInt(preference, 1);
    return Preferences::GetInt(preference) != 0;
}

void Flip(bool& on, std::string_view preference) {
    on = !on;
    Preferences::SetInt(preference, on ? 1 : 0);
    Preferences::Save();
}

}  // namespace

AudioController::AudioController()
    : musicController(node.AddChild("music").Add<MusicController>()),
      ambientAudioSource(node.Add<AudioPlayer>(Mixing::AMBIENT_GROUP)),
      soundOn(ReadSwitch(KEY_SOUND_ON)),
      musicOn(ReadSwitch(KEY_MUSIC_ON)) {
    ambientAudioSource.loop = true;
    ReadTables();
    Mixing::AddGroups();
    // Ambience begins silent, and `SwitchAmbient` fades it up from here.
    Mixer::SetParameter(Mixing::AMBIENT_VOLUME, Mixing::SILENT);
    UpdateSoundAndMusicToggles();
    Animator::OnAnywhere(*this, "PlaySFX", [this](Animator&, const std::string& name) { PlaySFX(name); });
}

void AudioController::ReadTables() {
    // The names come sorted, so the takes of an effect follow each other.
    for (const std::string& name : Assets::ClipNames()) {
        AudioClip* clip = Assets::FindClip(name);
        // Tested before the dot, so an ambience with a dot in its name does not become an effect.
        // A clip with neither prefix nor dot goes into no table.
        if (name.starts_with(AMBIENCE_PREFIX)) {
            clip->loadInBackground = true;
            ambientData.push_back({name.substr(AMBIENCE_PREFIX.size()), clip});
        } else if (const std::size_t dot = name.rfind('.'); dot != std::string::npos) {
            // With hit.1, hit.2 and step.1, the second clip joins the entry `hit` and the third
            // opens `step`.
            if (sfxDatas.empty() || sfxDatas.back().name != name.substr(0, dot))
                sfxDatas.push_back({name.substr(0, dot)});
            sfxDatas.back().clips.push_back(clip);
        }
    }
}

const AudioController::SFXData* AudioController::GetSFXData(std::string_view name) const {
    return Utility::FindByName(sfxDatas, name);
}

const AudioController::AmbientData* AudioController::GetAmbientData(std::string_view name) const {
    return Utility::FindByName(ambientData, name);
}

void AudioController::PlaySFX(std::string_view sfxName, bool loop) {
    if (loop && IsSFXLooping(sfxName))
        return Log::Warning("Trying to start already existing loop : {}", sfxName);
    const SFXData* data = GetSFXData(sfxName);
    if (!data) return Log::Warning("SFX not found : {}", sfxName);

    AudioPlayer& player = *activeSFXs.emplace_back(&GetSFXInstance());
    // An entry is created together with its first clip, so there is at least one to draw from.
    player.clip = data->clips[Random::Range(0, static_cast<int>(data->clips.size()))];
    player.loop = loop;
    player.group = loop ? Mixing::LOOPING_SFX_GROUP : Mixing::SFX_GROUP;
    // A player that was used for a loop comes back from its fade with volume 0.
    player.SetVolume(1);
    if (loop) loopingSFXs.emplace(sfxName, &player);
    player.Play();
}

// The pool grows only when no player is idle, so it ends up as large as the most effects active at
// once.
AudioPlayer& AudioController::GetSFXInstance() {
    if (inactiveSFXs.empty()) return node.AddChild("effect").Add<AudioPlayer>();
    AudioPlayer& player = *inactiveSFXs.front();
    inactiveSFXs.pop_front();
    return player;
}

void AudioController::Update() {
    std::erase_if(activeSFXs, [this](AudioPlayer* player) {
        // A loop comes back only through `StopLoopingSFX`, even if its clip could not be played.
        if (player->loop || player->IsPlaying()) return false;
        inactiveSFXs.push_back(player);
        return true;
    });
}

AudioPlayer* AudioController::GetSFXLooping(std::string_view sfxName) const {
    const auto loop = loopingSFXs.find(sfxName);
    return loop == loopingSFXs.end() ? nullptr : loop->second;
}

void AudioController::StopLoopingSFX(std::string_view sfxName) {
    const auto loop = loopingSFXs.find(sfxName);
    if (loop == loopingSFXs.end()) return;
    // `StopAllLoopingSFX` passes the key stored in this very entry, so `sfxName` must not be read
    // after this line. With the entry gone, the same loop can start again on another player while
    // this one fades.
    AudioPlayer* player = loopingSFXs.extract(loop).mapped();
    Tweens::Volume(*player, 0, LOOP_FADE_DURATION).OnComplete([player] {
        player->Stop();
        // Until this is cleared, `Update` leaves the player alone, so it cannot be reused in the
        // middle of the fade.
        player->loop = false;
    });
}

void AudioController::StopAllLoopingSFX() {
    while (!loopingSFXs.empty()) StopLoopingSFX(loopingSFXs.begin()->first);
}

void AudioController::ToggleSound() {
    Flip(soundOn, KEY_SOUND_ON);
    UpdateSoundAndMusicToggles();
}

void AudioController::ToggleMusic() {
    Flip(musicOn, KEY_MUSIC_ON);
    UpdateSoundAndMusicToggles();
}

void AudioController::UpdateSoundAndMusicToggles() {
    // A glide for the map drives the same music parameter and would overwrite the value set below.
    _glide.Kill();
    Mixer::SetParameter(Mixing::TOGGLE_MUSIC_AMBIENT, musicOn ? 0 : Mixing::SILENT);
    Mixer::SetParameter(Mixing::TOGGLE_SFX, soundOn ? 0 : Mixing::SILENT);
}

}  // namespace Vessa::Audio
