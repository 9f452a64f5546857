// The sounds and the music that the game ships with, and the moments at which it chooses them.

#include <regex>
#include <set>

#include "audio/AudioController.h"
#include "audio/MusicController.h"
#include "audio/SFXUtil.h"
#include "foundation/Files.h"
#include "support/game/GameTest.h"

namespace Vessa::Testing {
namespace {

/// What the pattern's group matches in the files under a folder of the project.
std::set<std::string> NamesIn(const std::string& folder, const std::string& hint,
                              const std::string& pattern) {
    const std::regex regex(pattern);
    std::set<std::string> names;
    for (const auto& file : std::filesystem::recursive_directory_iterator(VESSA_SOURCE_DIR "/" + folder)) {
        if (!file.is_regular_file()) continue;
        const std::string text = DirectoryUtils::ReadFile(file.path());
        // A regular expression is too slow for whole files, so it reads only the statements with the hint.
        for (auto at = text.find(hint); at != std::string::npos; at = text.find(hint, at + 1)) {
            // A statement ends at the next semicolon or line break, so the hint and the name must
            // share a line. If neither follows, the count is huge and substr stops at the end of
            // the text.
            const std::string statement = text.substr(at, text.find_first_of(";\n", at) - at);
            // Takes group 1 of each match, so one statement can yield several names; the empty
            // braces are the end iterator.
            names.insert(std::sregex_token_iterator(statement.begin(), statement.end(), regex, 1), {});
        }
    }
    // An empty set would let the callers' loops pass without checking anything, so a hint or
    // pattern that no longer fits fails here.
    EXPECT_FALSE(names.empty()) << "nothing in " << folder << " matches " << pattern;
    return names;
}

class ShippedSound : public GameTest {
protected:
    ShippedSound() { Launch(); }

    static Audio::AudioController& Sound() { return *Game().audioController; }
    static MusicController& Music() { return Sound().musicController; }

    std::string MusicAfterFading() {
        // Gives a change asked for just before the call time to finish before the name is read.
        StepFor(3);
        return Music().playingSetName;
    }
};

TEST_F(ShippedSound, EveryEffectThatIsNamedExists) {
    // These reach the controller through a variable.
    std::set<std::string> effects{"skeleton_die",       "knight_die",          "monster_die",
                                  "vessa_play_card",    "shield_hit",          "snake_die",
                                  "levelupCoin",        "levelupSkill",        "levelupPower",
                                  "fire_ambience_loop", "bonus_ambience_loop", "hydra_grow"};
    // A name may follow a bracket, a question mark or a colon, so PlaySFX(hit ? "a" : "b") yields
    // both a and b.
    effects.merge(NamesIn("src", "PlaySFX", R"x([(?:] ?"(\w+)")x"));
    effects.merge(NamesIn("src", "PlaySound(", R"x([(?:] ?"(\w+)")x"));
    effects.merge(NamesIn("assets/scenes", "PlaySFX", R"x(text="(\w+)")x"));
    // The hint also finds the end of longer attribute names, and ^ ties the match to the hint, so
    // other attributes on the line are left out.
    effects.merge(NamesIn("assets/content", "Sound=", R"x(^Sound="(\w+)")x"));
    for (const std::string& name : effects) EXPECT_TRUE(Sound().GetSFXData(name)) << name;

    // Names picked at run time escape the patterns, so each card goes through HandlePlayCard, and
    // a missing effect shows up as a warning.
    for (const std::string& card : Content().GetCardNames())
        Audio::SFXUtil::HandlePlayCard(*Content().FindCardByName(card));
    EXPECT_FALSE(WasWarned("SFX not found"));
}

TEST_F(ShippedSound, EveryMusicAmbienceAndVoiceThatIsNamedExists) {
    // The hint includes the opening quote, so each statement begins at the string itself and ^ can
    // hold the pattern to it.
    std::set<std::string> sets = NamesIn("src/audio", "\"Music ", R"x(^"(Music \d[^"]*)")x");
    for (const char* folder : {"assets/content", "assets/scenes"})
        sets.merge(NamesIn(folder, " music=", R"x(music="([^"]+)")x"));

    for (const std::string& name : sets) EXPECT_TRUE(Music().GetMusicSet(name)) << name;
    for (const std::string& name : NamesIn("assets/content", "ambientLoop=", R"x(Loop="(\w+)")x"))
        EXPECT_TRUE(Sound().GetAmbientData(name)) << name;
    for (const std::string& name : NamesIn("assets/scenes", " voice=", R"x(voice="(\w+)")x"))
        EXPECT_TRUE(Assets::FindClip(name)) << name;
}

TEST_F(ShippedSound, EverySetKeepsTheBeatAndARegionLastsTwoMinutes) {
    for (const auto& set : Music().musicSetData.musicSets) {
        SCOPED_TRACE(set.setName);
        const double beat = 60.0 / set.bpm;
        for (const auto& stage : set.run.at(0).clipOrderSets) {
            double seconds = 0;
            for (const int index : stage.clipOrder) {
                const AudioClip* clip = set.audioClips.at(index);
                ASSERT_TRUE(clip);
                // The remainder is the signed distance to the nearest beat, so a clip a hair too
                // short also comes out near 0 and not near a full beat. Half a sample is allowed.
                EXPECT_NEAR(std::remainder(clip->Length(), beat), 0, 0.5 / SAMPLE_RATE) << clip->name;
                // Neighbouring clips overlap, so only the time between starts counts: at 120 beats
                // a minute with beats at 1, a clip of 4 seconds adds 3.
                seconds += clip->Length() - 2 * set.beats * beat;
            }
            // A set that shares its name with an ambience is taken for a region's music; the
            // others may be shorter.
            if (Sound().GetAmbientData(set.setName)) EXPECT_GE(seconds, 120);
        }
    }
}

TEST_F(ShippedSound, TheMusicFollowsTheRunAndItsBosses) {
    EXPECT_EQ(MusicAfterFading(), "Title");
    StartRun();
    EXPECT_EQ(MusicAfterFading(), "workshop");

    // Opening the map must not take a boss's music away.
    GivenFloor("10C");
    // The boss must be on the board before the map opens, as this is the case in which its music
    // has to stay.
    GivenBoard({{"medusa"}});
    Sound().OnOpenMap(*CurrentRun().CurrentFloor());
    EXPECT_EQ(MusicAfterFading(), "Music 7");

    GivenFloor("16");
    EXPECT_EQ(MusicAfterFading(), "Music 11");
    EXPECT_EQ(Music().stageNumber(), 0);
    GivenBoard({{"pandora"}});
    Sound().OnOpenMap(*CurrentRun().CurrentFloor());
    EXPECT_EQ(MusicAfterFading(), "Music 11");
    // The set is the same with and without pandora, so the name alone would not show the change;
    // the stage going from 0 to 1 does.
    EXPECT_EQ(Music().stageNumber(), 1);
}

}  // namespace
}  // namespace Vessa::Testing
