/*
 * Checks the services beneath the game: audio mixing, stored preferences, work posted from other
 * threads, queued disk writes and asset loading. Mixing and Host are two names for the same
 * fixture, which separates the tests by subject. Sound tests that need the exact output restart
 * with a buffer and read it back through Mixer::Recording; the others use the default runtime or
 * restart with the one option they are about.
 */
#include <future>
#include <thread>

#include "engine/system/TemporaryFolder.h"
#include "engine/system/WriteQueue.h"
#include "support/EngineTest.h"

namespace Vessa::Testing {
namespace {

using Mixing = EngineTest;
using Host = EngineTest;

// A constant level makes loudness and clip edges readable from single samples. The first argument
// is the level, the second the length in samples.
Samples Steady(std::int16_t level, std::size_t count) {
    return {.data = std::vector(count, level)};
}

// The first clip covers samples 1000 to 2233 and the second 2234 to 3010, since 1000 + 1234 = 2234
// and 2234 + 777 = 3011. Full scale is 32768, so the levels are 4096 / 32768 = 0.125 and 0.25. A
// gap or overlap of one sample at the join fails, however the frames divide the time.
TEST_F(Mixing, TwoScheduledClipsJoinOnTheSampleUnderUnevenFrames) {
    Restart({.audio = AudioOutput::buffer});
    AudioClip first("first", Steady(4096, 1234));
    AudioClip second("second", Steady(8192, 777));
    Node& node = Scene::Create("sound");
    for (const auto& [clip, start] : {std::pair(&first, 1000.0), {&second, 2234.0}}) {
        auto& player = node.Add<AudioPlayer>();
        player.clip = clip;
        player.PlayScheduled(start / SAMPLE_RATE);
    }

    for (const float seconds : {0.013f, 0.0301f, 0.001f, 0.0071f, 0.05f}) runtime->Step(seconds);

    const auto recording = Mixer::Recording();
    // The recording interleaves two channels, so 8000 values are 4000 samples of time, enough to
    // include the silence after 3011.
    ASSERT_GT(recording.size(), 8000U);
    for (std::size_t i = 0; i < recording.size() / 2; ++i) {
        ASSERT_EQ(recording[2 * i], i < 1000   ? 0
                                    : i < 2234 ? 0.125f
                                    : i < 3011 ? 0.25f
                                               : 0)
            << "sample " << i;
    }
}

// Parameters are decibels and add up: -5 and -15 make -20, a factor of 0.1 on the clip's level of
// 0.5. With one at -80 the group is exactly silent, yet the player keeps playing.
TEST_F(Mixing, AGroupIsAsLoudAsItsParametersTogether) {
    Restart({.audio = AudioOutput::buffer});
    AudioClip hum("hum", Steady(16384, 100));
    Mixer::AddGroup("music", {"switch", "volume"});
    auto& player = Scene::Create("sound").Add<AudioPlayer>("music");
    player.clip = &hum;
    player.loop = true;
    player.Play();

    Mixer::SetParameter("switch", -5);
    Mixer::SetParameter("volume", -15);
    Step(2);
    EXPECT_NEAR(Mixer::Recording().back(), 0.05f, 1e-5);

    Mixer::SetParameter("switch", -80);
    Step(2);
    EXPECT_EQ(Mixer::Recording().back(), 0);
    EXPECT_TRUE(player.IsPlaying());
}

TEST_F(Mixing, WithoutADeviceClipsStillEndOnTime) {
    // One second of sound at level 1.
    AudioClip second("second", Steady(1, SAMPLE_RATE));
    auto& player = Scene::Create("sound").Add<AudioPlayer>();
    player.clip = &second;
    player.Play();

    StepFor(0.5f);
    EXPECT_NEAR(player.Position(), 0.5, FRAME);
    StepFor(0.6f);
    EXPECT_FALSE(player.IsPlaying());
}

// The markup characters, quotes, line break and non-Latin letter must all survive being stored as
// XML.
TEST_F(Host, PreferencesOutliveTheProgramAndADamagedFileIsSetAside) {
    const TemporaryFolder data;
    Restart({.dataDirectory = data.path});
    Preferences::SetInt("count", -3);
    Preferences::SetString("name <&>", "壺 \"jar\"\n");

    Restart({.dataDirectory = data.path});
    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetString("name <&>"), "壺 \"jar\"\n");

    // A file cut off in the middle of a tag: defaults apply again, and the unreadable file is kept
    // under another name.
    System::WriteFileSynced(data.path / "preferences.xml", "<preferences><int key=");
    Restart({.dataDirectory = data.path});
    EXPECT_EQ(Preferences::GetInt("count", 7), 7);
    EXPECT_TRUE(std::filesystem::exists(data.path / "preferences.xml.damaged"));
}

TEST_F(Host, WorkFromAnotherThreadRunsOnTheMainOne) {
    std::thread::id ranOn;
    // Joined before the step, so the work is certain to be waiting when the main thread looks for
    // it.
    std::thread([&] { System::PostToMainThread([&] { ranOn = std::this_thread::get_id(); }); }).join();
    Step();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(Host, WritesEndInTheirOrderBesideTheGameAndAFailureIsToldOnce) {
    std::vector<int> ended;
    std::promise<void> diskFree;
    // The first write blocks until the promise is set, which keeps the queue busy for as long as
    // the test wants. A shared future can be copied, so the lambda can be too.
    WriteQueue::Post([busy = diskFree.get_future().share(), &ended] {
        busy.wait();
        ended.push_back(1);
        return true;
    });
    WriteQueue::Post([&ended]() -> bool {
        ended.push_back(2);
        throw std::runtime_error("the disk has gone");
    });
    WriteQueue::Post([&ended] {
        ended.push_back(3);
        return true;
    });
    runtime->Step(FRAME);
    EXPECT_FALSE(WriteQueue::Idle());

    // Must come before Finish, which would otherwise wait for the blocked write without end.
    diskFree.set_value();
    // Reports the failure of the second write although the third succeeded after it; the next call
    // reports success again. The vector is read only after this point, when no write is left to
    // change it.
    EXPECT_FALSE(WriteQueue::Finish());
    EXPECT_TRUE(WriteQueue::Idle());
    EXPECT_THAT(ended, testing::ElementsAre(1, 2, 3));
    EXPECT_TRUE(TakeError("the disk has gone"));
    EXPECT_TRUE(WriteQueue::Finish());
}

// The address is taken by value because the coroutine may outlive the caller's string; result must
// stay valid until the load has ended.
Routine Fetch(std::string address, const Sprite** result) {
    *result = co_await Assets::Load<Sprite>(address);
}

TEST_F(Host, AnAssetThatHasArrivedCostsNoFrameAndAnUnknownOneIsNone) {
    Restart({.maxLoadFrames = 50});
    auto& owner = Scene::Create("loader").Add<Component>();
    const Sprite* sprite = nullptr;
    Finish(Fetch("bull", &sprite));
    ASSERT_TRUE(sprite);

    // Already loaded, so the task is over before StartTask returns.
    EXPECT_TRUE(owner.StartTask(Fetch("bull", &sprite)).Done());
    // The sprite still points to the bull here, so a null afterwards shows that the failed load
    // did write its result.
    Finish(Fetch("no such picture", &sprite));
    EXPECT_FALSE(sprite);
}

}  // namespace
}  // namespace Vessa::Testing
