#pragma once

#include <string>

#include "engine/time/Task.h"

/// The names of the mixer's groups and of the decibel parameters that set their loudness.
namespace Vessa::Audio::Mixing {

inline constexpr const char* SFX_GROUP = "/SFXToggle/SFX";
inline constexpr const char* LOOPING_SFX_GROUP = "/SFXToggle/LoopingSFX";
/// Follows the sound switch, but is heard during cinematics.
inline constexpr const char* VOICE_GROUP = "/SFXToggle/Voice";
inline constexpr const char* MUSIC_GROUP = "/MusicAmbientToggle/Music";
inline constexpr const char* AMBIENT_GROUP = "/MusicAmbientToggle/Ambient";

inline constexpr const char* TOGGLE_SFX = "ToggleSFX";
inline constexpr const char* TOGGLE_MUSIC_AMBIENT = "ToggleMusicAmbient";
inline constexpr const char* SFX_VOLUME = "SFXVolume";
inline constexpr const char* AMBIENT_VOLUME = "AmbientVolume";
inline constexpr const char* MUSIC_VOLUME = "MusicVolume";

inline constexpr float SILENT = -80;

void AddGroups();

}  // namespace Vessa::Audio::Mixing

namespace Vessa::FadeMixerGroup {

/// Fades a parameter evenly in gain, not in decibels, to `targetVolume` between 0 and 1.
Routine StartFade(std::string exposedParam, float duration, float targetVolume);

}  // namespace Vessa::FadeMixerGroup
