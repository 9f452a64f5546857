/*
 * Checks the timing of music to the sample, and how it copes with loading, fading and broken sets.
 * AddSet registers a set of marked clips with the controller, ChangeMusic plays it, and Starts
 * reads the recording back as pairs of clip index and offset. Where real sets are played,
 * ExpectToHear checks the name and that something is audible.
 */
#include <array>
#include <deque>

#include "audio/AudioTest.h"

namespace Vessa::Testing {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// Plays sets of clips that are silent but for their first sample, whose height tells which clip it is.
class Music : public AudioTest {
protected:
    // The 7 extra samples keep the joins off whole seconds, so a join rounded to a coarser time
    // would miss its sample.
    static constexpr int MUSIC_SAMPLES = 3 * SAMPLE_RATE + 7;
    static constexpr int MARK = 1000;

    MusicSetData::MusicSet& AddSet(std::string name, std::vector<MusicSetData::ClipOrderSets> stages) {
        MusicSetData::MusicSet set{.setName = std::move(name), .bpm = 120, .beats = 1};
        set.run.push_back({std::move(stages)});
        for (int index = 0; index < 3; ++index) {
            // At 120 beats a minute a beat lasts half a second, and clips overlap by twice the
            // set's beats, here one second. The added SAMPLE_RATE is that overlap, so starts lie
            // MUSIC_SAMPLES apart.
            Samples samples{.data = std::vector<std::int16_t>(MUSIC_SAMPLES + SAMPLE_RATE)};
            samples.data[0] = static_cast<std::int16_t>(MARK * (index + 1));
            set.audioClips.push_back(&_clips.emplace_back("mark", std::move(samples)));
        }
        return Controller().musicSetData.musicSets.emplace_back(std::move(set));
    }

    /// Which clips have begun, and how many samples after the first.
    static std::vector<std::pair<int, std::size_t>> Starts() {
        std::vector<std::pair<int, std::size_t>> starts;
        const auto recording = Mixer::Recording();
        std::size_t first = 0;
        // The recording interleaves two channels; reading every second value follows one of them,
        // and halving the distance gives samples of time.
        for (std::size_t i = 0; i < recording.size(); i += 2) {
            if (recording[i] == 0) continue;
            if (starts.empty()) first = i;
            // A mark of 2000 is recorded near 0.061; times 32768 / 1000 that rounds to 2, and less
            // 1 it is clip 1.
            starts.emplace_back(std::lround(recording[i] * 32768 / MARK) - 1, (i - first) / 2);
        }
        return starts;
    }

    void ExpectToHear(const std::string& set) {
        StepFor(3);
        EXPECT_EQ(Controller().playingSetName, set);
        EXPECT_GT(PeakOver(1), 0.02f);
    }

private:
    // A deque, because adding at its end leaves the earlier clips in place, and the sets hold
    // pointers to them.
    std::deque<AudioClip> _clips;
};

TEST_F(Music, ClipsJoinOnTheExactSampleUnderUnevenFrames) {
    AddSet("marks", {{{0, 2, 1}}});
    audio->ChangeMusic("marks", 0, 0);

    constexpr std::array FRAMES{0.004f, 0.0167f, 0.31f, 0.051f, 0.0009f, 0.12f};
    // Thirteen seconds take in the starts near 0, 3, 6, 9 and 12 and stop short of the one near
    // 15.
    for (std::size_t frame = 0; Mixer::Clock() < 13; ++frame) runtime->Step(FRAMES[frame % FRAMES.size()]);

    EXPECT_THAT(Starts(), ElementsAre(Pair(0, 0), Pair(2, MUSIC_SAMPLES), Pair(1, 2 * MUSIC_SAMPLES),
                                      Pair(0, 3 * MUSIC_SAMPLES), Pair(2, 4 * MUSIC_SAMPLES)));
}

TEST_F(Music, AChangeOfStageTellsAtTheNextClipAndKeepsTheBeat) {
    AddSet("marks", {{{0, 0}}, {{1, 2}}});
    audio->ChangeMusic("marks", 0, 0);
    StepFor(1);

    // A stage past the last means the last.
    audio->ChangeMusic("marks", 5, 0);
    StepFor(6);

    // The place in the order is kept: the change falls in the first clip, so the new stage goes on
    // at its second entry, clip 2, and then wraps round to clip 1.
    EXPECT_THAT(Starts(), ElementsAre(Pair(0, 0), Pair(2, MUSIC_SAMPLES), Pair(1, 2 * MUSIC_SAMPLES)));
}

TEST_F(Music, AForcedChangeStartsTheSetAgain) {
    AddSet("marks", {{{0, 0}}, {{1, 2}}});
    audio->ChangeMusic("marks", 0, 0);
    StepFor(1);

    audio->ChangeMusic("marks", 1, 0, true);
    StepFor(1);

    // A forced change begins at the new stage's first entry, clip 1, without waiting for the join,
    // so its offset is left open.
    EXPECT_THAT(Starts(), ElementsAre(Pair(0, 0), Pair(1, testing::_)));
}

TEST_F(Music, AChangeAskedWhileASetLoadsWins) {
    audio->ChangeMusic("story", 0, 0);
    // The test means nothing once loading is over, so no time may be stepped before the second
    // request.
    ASSERT_TRUE(Controller().isRunning && !Controller().musicPlaybackSystem.playing);

    audio->ChangeMusic("memory", 0, 0);

    ExpectToHear("memory");
    EXPECT_EQ(Assets::FindClip("story_a0")->LoadState(), AudioClip::State::unloaded);
}

TEST_F(Music, ASetAskedForWhileItFadesPlaysAgain) {
    audio->ChangeMusic("story", 0, 0);
    StepFor(1);
    audio->ChangeMusic("memory", 0, 2);
    StepFor(1);

    // Only one of the two seconds has passed, so "story" is asked for while still on its way out.
    audio->ChangeMusic("story", 0, 2);

    ExpectToHear("story");
}

TEST_F(Music, ABrokenSetIsLoggedAndBlocksNothing) {
    AudioClip unreadable("unreadable", TestFile("audio/none.ogg").string());
    // Clip 1 is broken although the order plays only clip 0: one bad clip is enough to refuse the
    // set.
    AddSet("missing clip", {{{0}}}).audioClips[1] = nullptr;
    AddSet("unreadable clip", {{{0}}}).audioClips[1] = &unreadable;
    AddSet("empty order", {{}});
    // Index 3 is one past the clips 0 to 2 that AddSet makes.
    AddSet("order past the clips", {{{0, 3}}});

    for (const char* set : {"missing clip", "unreadable clip", "empty order", "order past the clips"}) {
        audio->ChangeMusic(set, 0, 0);
        Step(3);
        EXPECT_TRUE(TakeError(set)) << set;
        EXPECT_FALSE(Controller().isRunning) << set;
    }

    audio->ChangeMusic("memory", 0, 0);
    ExpectToHear("memory");
}

}  // namespace
}  // namespace Vessa::Testing
