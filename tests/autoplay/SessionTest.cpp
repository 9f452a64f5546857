/*
 * Plays short sessions under fixed seeds and compares their reports, once for repeats and pictures
 * and once for a run that is stored in a temporary folder and then spoiled.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "autoplay/driver/Session.h"
#include "engine/system/TemporaryFolder.h"

namespace Vessa::Autoplay {
namespace {

Report Play(const Options& options) {
    return Session(options).Play();
}

TEST(AutoplaySession, ASeedRepeatsExactlyAndTheSameWhenPictured) {
    const TemporaryFolder shots;
    for (const PolicyKind policy : {PolicyKind::monkey, PolicyKind::skilled}) {
        Options options{.seed = 5, .policy = policy, .maxTurns = 6};
        const std::string report = Play(options).ToJson();
        EXPECT_EQ(Play(options).ToJson(), report);

        // The report to match was made without pictures, so this compares across the two settings.
        options.shotDirectory = shots.path;
        EXPECT_EQ(Play(options).ToJson(), report);
    }
    EXPECT_TRUE(std::filesystem::exists(shots.path / "map.png"));
}

TEST(AutoplaySession, ContinuesAStoredRunAndReportsWhatTheGameLogs) {
    const TemporaryFolder folder;
    Options options{.seed = 5, .dataDirectory = folder.path, .maxTurns = 8, .framesPerSecond = 10};
    const Report first = Play(options);
    ASSERT_EQ(first.outcome, Outcome::stopped);

    // No further turn is allowed, so an equal count can only come from the stored run.
    options.maxTurns = 0;
    const Report continued = Play(options);
    EXPECT_EQ(continued.outcome, Outcome::stopped);
    EXPECT_EQ(continued.turns, first.turns);

    for (const auto& file : std::filesystem::recursive_directory_iterator(folder.path)) {
        // A file whose name without extension is 0 is overwritten in place, so the next session
        // finds it but cannot read it.
        if (file.path().stem() == "0") std::ofstream(file.path()) << "not a save";
    }
    const Report damaged = Play(options);
    EXPECT_EQ(damaged.outcome, Outcome::error);
    EXPECT_THAT(damaged.errors, testing::Contains(testing::HasSubstr("damaged")));
}

}  // namespace
}  // namespace Vessa::Autoplay
