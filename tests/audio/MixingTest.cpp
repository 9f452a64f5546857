/*
 * Plays effects, loops, music and ambience through one controller and judges them by the peak the
 * mixer recorded. A test starts sounds, makes a change and then measures. Measuring moves time on,
 * so each reading covers a later stretch than the one before, and the order of the readings
 * matters.
 */
#include "audio/AudioTest.h"
#include "content/Floor.h"
#include "flow/Cinematic.h"

namespace Vessa::Testing {
namespace {

constexpr const char* LOOP = "fire_ambience_loop";
// A peak above this counts as heard. Silence is compared with exactly 0, so even a faint remainder
// fails.
constexpr float AUDIBLE = 0.005f;
/// What the mixer's limiter makes of a sum of exactly 1.
constexpr float FULL_SCALE = 0.976f;

class Mixing : public AudioTest {
protected:
    static Core::Floor FloorWith(std::string music, std::string ambience) {
        Core::Floor floor;
        floor.music = std::move(music);
        floor.musicStage = 2;
        floor.ambientLoop = std::move(ambience);
        floor.ambientVolume = 1;
        return floor;
    }

    /// A change of volume takes a frame.
    float SettledPeak() {
        Step();
        return PeakOver(1.5f);
    }
};

TEST_F(Mixing, TheSoundSwitchSilencesEffectsAndLoopsButNotMusic) {
    audio->PlaySFX(LOOP, true);
    audio->PlaySFX("tsunami");
    EXPECT_GT(PeakOver(0.3f), AUDIBLE);

    audio->ToggleSound();

    EXPECT_EQ(SettledPeak(), 0);
    // A second controller stands in for the next launch; it can only know that the sound is off if
    // the switch was kept outside the first one.
    EXPECT_FALSE(Scene::Create("next launch").Add<Audio::AudioController>().IsSoundOn());
    // The music starts only now, as it would have spoilt the reading of 0 above.
    audio->OnTitleScreenVisible();
    EXPECT_GT(SettledPeak(), AUDIBLE);
}

TEST_F(Mixing, TheMusicSwitchSilencesMusicAndAmbienceWhateverTheMapDoes) {
    const Core::Floor floor = FloorWith("memory", "grove");
    audio->OnOpenMap(floor);
    EXPECT_GT(PeakOver(0.5f), AUDIBLE);

    audio->ToggleMusic();

    EXPECT_EQ(SettledPeak(), 0);
    audio->OnCloseMap();
    EXPECT_EQ(SettledPeak(), 0);
    audio->OnOpenMap(floor);
    EXPECT_EQ(SettledPeak(), 0);
    // An effect is still heard, which shows that the silence came from the music switch and not
    // from a mixer at rest.
    audio->PlaySFX("sword");
    EXPECT_GT(SettledPeak(), AUDIBLE);
}

TEST_F(Mixing, ACinematicWithoutMusicSilencesEverythingUntilItEnds) {
    audio->StartFloorMusicAndAmbient(FloorWith("memory", "harbour"));
    audio->PlaySFX(LOOP, true);
    StepFor(1);

    Node& hidden = Scene::Create("cinematic");
    // Switched off before the component is added, so the controller is handed a cinematic that was
    // never active.
    hidden.SetActive(false);
    audio->OnPlayCinematic(hidden.Add<Core::Cinematic>());
    StepFor(1);

    EXPECT_EQ(SettledPeak(), 0);
    audio->CinematicEnded();
    EXPECT_GT(SettledPeak(), AUDIBLE);
}

TEST_F(Mixing, AnAmbienceAskedForWhileItFadesComesBack) {
    for (const char* ambience : {"harbour", "", "harbour"}) {
        audio->StartFloorMusicAndAmbient(FloorWith("", ambience));
        StepFor(0.5f);
    }
    // Long enough that a sound merely on its way out should be gone by the reading.
    StepFor(3);

    EXPECT_GT(SettledPeak(), AUDIBLE);
}

TEST_F(Mixing, ALoopRunsOnceUntilStoppedAndThenFadesOut) {
    audio->PlaySFX(LOOP, true);
    audio->PlaySFX(LOOP, true);
    EXPECT_TRUE(WasWarned("already existing loop"));
    // Steps over one full length of the clip, so what is heard next comes from a repeat.
    StepFor(static_cast<float>(audio->GetSFXLooping(LOOP)->clip->Length()));

    audio->StopLoopingSFX(LOOP);

    // The loop is off the books at once while its sound lingers: the first reading still catches
    // the fade, the second finds nothing.
    EXPECT_FALSE(audio->IsSFXLooping(LOOP));
    EXPECT_GT(SettledPeak(), AUDIBLE);
    EXPECT_EQ(SettledPeak(), 0);
}

TEST_F(Mixing, PlayersAreReusedAndComeBackAtFullVolume) {
    const std::size_t childrenAtFirst = audio->node.Children().size();
    audio->PlaySFX("no such effect");
    EXPECT_TRUE(WasWarned("SFX not found"));

    // Each round starts the loop twice with a stop between, so one player is still fading when the
    // next is needed. Later rounds and the sword must reuse those two, which is why seven plays
    // add only 2 children.
    for (int round = 0; round < 3; ++round) {
        audio->PlaySFX(LOOP, true);
        audio->StopLoopingSFX(LOOP);
        audio->PlaySFX(LOOP, true);
        audio->StopAllLoopingSFX();
        StepFor(1.2f);
    }
    audio->PlaySFX("sword");

    EXPECT_GT(PeakOver(1), AUDIBLE);
    EXPECT_EQ(PeakOver(1), 0);
    EXPECT_EQ(audio->node.Children().size(), childrenAtFirst + 2);
}

TEST_F(Mixing, EightEffectsOverABossFightDoNotOverload) {
    audio->StartFloorMusicAndAmbient(FloorWith("forge", "forge"));
    StepFor(2);

    for (const char* effect : {"bomb", "monster_die", "skeleton_die", "knight_die", "wall_break",
                               "player_hit", "vessa_hit_hard", "coin"})
        audio->PlaySFX(effect);

    EXPECT_LT(PeakOver(1), FULL_SCALE);
}

}  // namespace
}  // namespace Vessa::Testing
