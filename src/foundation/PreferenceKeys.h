#pragma once

#include <string_view>

// Everything the game keeps in `Preferences`, for all profiles alike. A flag is 0 or 1.
namespace Vessa {

inline constexpr std::string_view KEY_LANGUAGE = "Language";  ///< The language's code.
inline constexpr std::string_view KEY_SOUND_ON = "soundOn";
inline constexpr std::string_view KEY_MUSIC_ON = "musicOn";
inline constexpr std::string_view KEY_SETTINGS_GRAPHICS = "Settings_Graphics";
inline constexpr std::string_view KEY_CURRENT_PROFILE = "currentProfileIndex";

// The consent that a first launch asks for.
inline constexpr std::string_view KEY_CONSENT_TICKED = "Agree";
inline constexpr std::string_view KEY_CONSENT_ACCEPTED = "First";

// What has been unlocked.
inline constexpr std::string_view KEY_NIGHTMARE_UNLOCKED = "NightmareModeUnlocked";
inline constexpr std::string_view KEY_FERRYMAN = "path_of_the_ferryman";
inline constexpr std::string_view KEY_CHRONOS = "challenge_of_chronos";
inline constexpr std::string_view KEY_VIDEO_COUNT = "unlock_ad_count";

// The part of a run that its save does not hold.
inline constexpr std::string_view KEY_SURVIVE_TO_DEATH = "SurviveToDeath";
inline constexpr std::string_view KEY_REVIVED = "isGetAdRevive";
inline constexpr std::string_view KEY_EXTRA_CHEST_TAKEN = "get_more_card";

}  // namespace Vessa
