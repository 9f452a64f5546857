/*
 * Checks how a save turns into a game and back: what survives, what is repaired and what is
 * refused. FullSave gives a sound message, a test changes a few of its fields, and Load plants the
 * bytes and reads them as the game would. The results are then read from the run, the level and
 * the profile, or from a second save. A refusal must come as a SaveError and leave the current run
 * in place.
 */
#include "foundation/Collections.h"
#include "save/SaveFixture.h"

namespace Vessa::Testing {
namespace {

using namespace Core;
using namespace testing;
using vessa::SaveData;

class SaveConversion : public SaveFixture {
protected:
    // Writes the message straight to storage, past SaveGame, so a test can plant values that the
    // game itself would not write.
    void Load(const SaveData& data) {
        Plant("0", data.SerializeAsString());
        SaveManager::LoadGame("0");
    }
};

TEST_F(SaveConversion, EveryFieldSurvivesLoadingAndSaving) {
    Load(FullSave());
    SaveManager::SaveGame("1");

    const auto saved = SaveManager::ReadSaveData("1");
    // Saving stamps the current time, so the stamp is checked on its own, within a minute, and
    // cleared before the texts are compared.
    EXPECT_NEAR(saved->timestamp(), System::UnixTime(), 60);
    saved->clear_timestamp();
    EXPECT_EQ(saved->DebugString(), FullSave().DebugString());
    EXPECT_TRUE(game.run->portalMode);
    EXPECT_THAT(game.run->playedCardTypes,
                ElementsAre(Card::DamageType::none, Card::DamageType::weapon, Card::DamageType::poison));
    EXPECT_EQ(game.run->CurrentFloor(), manager.database.FindChapterByName("puzzle")->FindFloorByName("p2"));
}

TEST_F(SaveConversion, TheHandComesBackAsItWasUnderSilenceAndInPortalMode) {
    const struct {
        bool portalMode;
        int silenced;
        bool powerApplies;
        const char* thirdCard;
    } cases[] = {{false, 0, true, "arrow"}, {false, 2, false, "arrow"}, {true, 0, false, "sword"}};
    for (const auto& state : cases) {
        SaveData data = FullSave();
        data.mutable_run()->set_portalmode(state.portalMode);
        data.mutable_run()->set_silenced(state.silenced);
        Load(data);
        // The first card gets its replay only with no silence and outside portal mode. Two turns
        // of silence or portal mode alone are enough to withhold it, while only portal mode
        // changes the third card.
        EXPECT_EQ(game.run->hand[0]->replay, state.powerApplies);
        EXPECT_EQ(game.run->hand[2]->name, state.thirdCard);
    }
}

TEST_F(SaveConversion, EmptyCellsAndAnEmptyTemporaryHandAreNotStored) {
    Load(FullSave());
    game.level->columns[0][1] = nullptr;
    // The temporary hand still exists here but is empty. Storage does not tell that from having
    // none, so after loading it is absent.
    game.run->temporaryHand->clear();
    SaveManager::SaveGame("0");
    SaveManager::LoadGame("0");

    EXPECT_THAT(Utility::ListNames(game.level->columns[0]), ElementsAre("bull", "hoplite"));
    EXPECT_FALSE(game.run->temporaryHand);
}

TEST_F(SaveConversion, UnknownRewardsAreDroppedAndUnknownNumbersFallBack) {
    SaveData data = FullSave();
    // A reward with an unknown name is dropped here, but that depends on its type: the refusals
    // below include a power that does not exist.
    data.mutable_profile()->mutable_rewards(0)->set_name("gone");
    data.mutable_profile()->mutable_rewards(1)->set_name("gone");
    data.mutable_profile()->mutable_rewards(2)->set_type(vessa::RewardData::RewardType{9});
    data.mutable_profile()->set_gamemode(vessa::ProfileData::GameMode{5});
    data.mutable_run()->set_playedcardtypes(1, vessa::RunData::CardDamageType{9});
    // Only the monsters go. The columns stay, because a save whose number of columns does not fit
    // its floor is refused.
    for (auto& column : *data.mutable_board()->mutable_columns()) column.clear_monsters();
    Load(data);

    EXPECT_THAT(game.profile->rewards, SizeIs(1));
    EXPECT_EQ(game.profile->gameMode, GameMode::Nightmare);
    EXPECT_EQ(game.run->playedCardTypes[1], Card::DamageType::none);
}

TEST_F(SaveConversion, ASaveThatCannotBePlayedIsRefusedAndChangesNothing) {
    // Each patch is merged into the sound save: single fields are replaced and lists grow.
    const std::pair<const char*, const char*> cases[] = {
        {"profile { sign: 'gone' }", "no sign \"gone\""},
        {"profile { activeFriends: 'gone' }", "no companion \"gone\""},
        {"profile { rewards { type: power name: 'gone' } }", "no power \"gone\""},
        {"profile { basicRewardAcquired: -1 }", "negative"},
        {"profile { statistics { killedMonsterCounts { s: 'bull' } } }", "twice"},
        {"run { chapter: 'gone' }", "no chapter \"gone\""},
        {"run { floors: 'gone' }", "no floor \"gone\""},
        {"run { deck: 'gone' }", "no card \"gone\""},
        {"run { hand { name: 'reflect' reflectedCardName: 'gone' } }", "no card \"gone\""},
        {"run { currentFloorIndex: 2 }", "current floor"},
        {"run { currentFloorIndex: -1 }", "current floor"},
        {"run { portalCurrentFloorIndex: 3 }", "floor of the spirit track"},
        {"run { cristalPicked: true }", "wrong floors"},
        {"run { skillLevels: 0 }", "skill levels"},
        {"run { coins: 2147483647 }", "coins is out of range"},
        {"run { remainingTime: nan }", "remainingTime is out of range"},
        {"profile { hintCounts { hintName: 'hint' count: 2147483647 } }", "count is out of range"},
        {"board { columns {} }", "columns of its floor"},
        {"board { columns { monsters { name: 'gone' } } }", "no monster \"gone\""},
        {"board { columns { monsters { name: 'bull' crown: 'tiara' } } }", "no crown \"tiara\""},
    };
    // A sound run is loaded first, so that there is something a refused save could damage.
    // Comparing the pointer later shows that this very run is still in place.
    Load(FullSave());
    const Core::Run* run = game.run.get();
    const auto expectRefused = [&](const SaveData& data, const char* reason) {
        // Load plants the bytes before it throws, so LoadProfile on the next line reads the same
        // bad save and must refuse it too.
        EXPECT_THAT([&] { Load(data); }, ThrowsMessage<SaveError>(HasSubstr(reason)));
        EXPECT_THROW(SaveManager::LoadProfile(0), SaveError);
        EXPECT_EQ(game.run.get(), run);
    };
    for (const auto& [text, reason] : cases) {
        SaveData data = FullSave();
        ASSERT_TRUE(google::protobuf::TextFormat::MergeFromString(text, &data));
        expectRefused(data, reason);
    }
    {
        SaveData data = FullSave();
        // Runs 10,001 times, so the deck passes ten thousand cards whatever the sound save already
        // holds.
        for (int i = 0; i <= 10'000; ++i) data.mutable_run()->add_deck("sword");
        expectRefused(data, "deck is too long");
    }
    for (const int row : {1, 2}) {
        // Each row starts from a new sound save, so each refusal comes from one changed monster
        // alone.
        SaveData data = FullSave();
        data.mutable_board()->mutable_columns(0)->mutable_monsters(row)->set_specificstate(2);
        expectRefused(data, "impossible state");
    }
}

}  // namespace
}  // namespace Vessa::Testing
