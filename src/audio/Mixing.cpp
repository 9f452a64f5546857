/*
 * Connects each mixer group to the parameters that govern it, and fades a single parameter over
 * several frames.
 */
#include "audio/Mixing.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace Vessa {

void Audio::Mixing::AddGroups() {
    Mixer::AddGroup(SFX_GROUP, {TOGGLE_SFX, SFX_VOLUME});
    Mixer::AddGroup(LOOPING_SFX_GROUP, {TOGGLE_SFX, SFX_VOLUME});
    Mixer::AddGroup(VOICE_GROUP, {TOGGLE_SFX});
    Mixer::AddGroup(MUSIC_GROUP, {TOGGLE_MUSIC_AMBIENT, MUSIC_VOLUME});
    Mixer::AddGroup(AMBIENT_GROUP, {TOGGLE_MUSIC_AMBIENT, AMBIENT_VOLUME});
}

Routine FadeMixerGroup::StartFade(std::string exposedParam, float duration, float targetVolume) {
    constexpr float FAINTEST_GAIN = 0.0001f;
    const float start = std::pow(10.0f, Mixer::GetParameter(exposedParam) / 20);
    // A gain of 0 has no logarithm, so it is raised to 0.0001, which is -80 decibels. Halfway from
    // full gain to there, the level is about -6. With a duration of 0 the loop does not run and
    // the parameter keeps its value.
    const float target = std::clamp(targetVolume, FAINTEST_GAIN, 1.0f);
    for (float time = 0; time < duration;) {
        time += Time::Delta();
        Mixer::SetParameter(exposedParam,
                            20 * std::log10(Lerp(start, target, std::min(time / duration, 1.0f))));
        co_await NextFrame();
    }
}

}  // namespace Vessa
