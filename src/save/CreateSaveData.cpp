/*
 * Turns the live profile, and the run and level if they are given, into the protobuf message that
 * ApplySaveData reads back. CreateSaveData asks one builder for each part, and the builders return
 * nested messages by value without changing their input. Chapters, floors and deck cards are
 * stored by name alone, to be looked up in the content on loading, while hand cards and board
 * monsters also store their own state.
 */
#include "foundation/Collections.h"
#include "save/SaveConversion.h"

namespace Vessa::Core::DataManagement {
namespace {

using Utility::ListNames;

// Assign replaces whatever the field held. The list may be a temporary, such as the result of
// ListNames, because its elements are copied before the call ends.
template <class T, class Field>
void Store(const std::vector<T>& list, Field* field) {
    field->Assign(list.begin(), list.end());
}

void StoreCounts(const NameCounts& counts,
                 google::protobuf::RepeatedPtrField<vessa::StatisticsData::StringInt>* field) {
    // The names are keys and therefore unique, which GetCounts relies on when it refuses a
    // repeated name.
    for (const auto& [name, count] : counts) {
        // Add returns a pointer to an element that the message owns, so it is filled in place and
        // must not be deleted.
        auto* record = field->Add();
        record->set_s(name);
        record->set_i(count);
    }
}

// Serves hints and reached floors alike, as both are stored in the same record type.
void FillCount(const std::string& name, int count, vessa::ProfileData::StringInt* record) {
    record->set_hintname(name);
    record->set_count(count);
}

vessa::StatisticsData CreateStatisticsData(const Statistics& statistics) {
    vessa::StatisticsData data;
    StoreCounts(statistics.playedCardCounts, data.mutable_playedcardcounts());
    StoreCounts(statistics.killedMonsterCounts, data.mutable_killedmonstercounts());
    data.set_playtime(statistics.playTime);
    data.set_playedruns(statistics.playedRuns);
    data.set_wonruns(statistics.wonRuns);
    data.set_bestfloor(statistics.bestFloor);
    data.set_bestscore(statistics.bestScore);
    data.set_startedruns(statistics.startedRuns);
    return data;
}

vessa::RewardData CreateRewardData(const IReward& reward) {
    IReward::Record record;
    // The interface does not reveal the kind of reward, so the reward itself writes its type, name
    // and flag into the record.
    reward.FillData(record);
    vessa::RewardData data;
    // The cast carries the number over unchanged, so the two enums must number their kinds alike;
    // otherwise CreateReward would build a different kind on loading.
    data.set_type(static_cast<vessa::RewardData::RewardType>(record.type));
    data.set_name(record.name);
    data.set_booldata(record.boolData);
    return data;
}

vessa::ProfileData CreateProfileData(const Profile& profile) {
    using Data = vessa::ProfileData;
    Data data;
    data.set_sign(std::string(profile.SignName()));
    Store(profile.unlockedMemories, data.mutable_unlockedmemories());
    Store(profile.activeMemories, data.mutable_activememories());
    Store(profile.unlockedFriends, data.mutable_unlockedfriends());
    Store(profile.activeFriends, data.mutable_activefriends());
    Store(profile.achievementCompletedFriends, data.mutable_achievementcompletedfriends());
    Store(profile.unlockedPowers, data.mutable_unlockedpowers());
    Store(profile.acquiredPowers, data.mutable_acquiredpowers());
    data.set_basicrewardacquired(profile.basicRewardAcquired);
    data.set_bonuspoints(profile.bonusPoints);
    data.set_totaltolvarstonesfound(profile.totalTolvarStonesFound);
    data.set_tolvarstonepoints(profile.tolvarStonePoints);
    data.set_currenttolvarstonecount(profile.currentTolvarStoneCount);
    data.set_gamemode(ConvertEnum(profile.gameMode, Data::Nightmare, Data::Nightmare));
    data.set_runtype(ConvertEnum(profile.runType, Data::Chronos, Data::Chronos));
    *data.mutable_statistics() = CreateStatisticsData(profile.statistics);
    // The rewards are dereferenced unchecked, so the list must not hold null. Loading keeps to
    // this by adding rewards through AddIfNotNull.
    for (const RewardPtr& reward : profile.rewards) *data.add_rewards() = CreateRewardData(*reward);
    for (const auto& [name, count] : profile.hintCounts) FillCount(name, count, data.add_hintcounts());
    for (const auto& [name, count] : profile.floorReachedDatas)
        FillCount(name, count, data.add_floorreacheddatas());
    return data;
}

vessa::RunData::CardDamageType CardDamageTypeToCardDataDamageType(Card::DamageType type) {
    // The reverse of CardDataDamageTypeToCardDamageType: a type at position 2 of the table is
    // stored as 2 and read back from position 2. A type that is not in the table gives -1 and is
    // stored as none.
    const int number = Utility::IndexOf(STORED_DAMAGE_TYPES, type);
    return number == -1 ? vessa::RunData::none : static_cast<vessa::RunData::CardDamageType>(number);
}

vessa::RunData CreateRunData(const Run& run) {
    // The name is read from the chapter just below, and loading needs it to find the floors. The
    // exception passes through CreateSaveData, so no half-filled message is returned.
    if (!run.chapter) throw std::invalid_argument("the run has no chapter");
    vessa::RunData data;
    data.set_chapter(run.chapter->name);
    // With no secret level the field stays unset, which ResolveFloor turns back into null.
    if (run.currentSecretLevel) data.set_currentsecretlevel(run.currentSecretLevel->name);
    Store(ListNames(run.floors), data.mutable_floors());
    Store(ListNames(run.portalFloors), data.mutable_portalfloors());
    // Names are enough here, because the three card lists hold shared definitions; the state of
    // single cards is stored with the hands further down.
    Store(ListNames(run.deck), data.mutable_deck());
    Store(ListNames(run.handBeforePortal), data.mutable_handbeforeportal());
    Store(ListNames(run.deckBeforePortal), data.mutable_deckbeforeportal());
    Store(run.activePowers, data.mutable_activepowers());
    Store(run.skillLevels, data.mutable_skilllevels());
    Store(run.playedCardNames, data.mutable_playedcardnames());
    Store(run.visitedSecretLevels, data.mutable_visitedsecretlevels());
    Store(run.cristalPicked, data.mutable_cristalpicked());

    data.set_finishedlevelscount(run.finishedLevelsCount);
    data.set_currentfloorindex(run.currentFloorIndex);
    data.set_trickcounter(run.trickCounter);
    data.set_maxhealth(run.maxHealth);
    data.set_currenthealth(run.currentHealth);
    data.set_coins(run.coins);
    data.set_xp(run.xp);
    data.set_mirror(run.mirror);
    data.set_shield(run.shield);
    data.set_shieldlife(run.shieldLife);
    data.set_shieldmaxlife(run.shieldMaxLife);
    data.set_swordsplayedthisturn(run.swordsPlayedThisTurn);
    data.set_timecardactive(run.timeCardActive);
    data.set_replaycardplayedthisturn(run.replayCardPlayedThisTurn);
    data.set_turnnumberforthislevel(run.turnNumberForThisLevel);
    data.set_wholerunturnnumber(run.wholeRunTurnNumber);
    data.set_tutorialactive(run.tutorialActive);
    data.set_stunned(run.stunned);
    data.set_hourglasscount(run.hourglassCount);
    data.set_coinaxecounter(run.coinAxeCounter);
    data.set_rerolls(run.rerolls);
    data.set_strongermonsterskilled(run.strongerMonstersKilled);
    data.set_chestcounter(run.chestCounter);
    data.set_silenced(run.silenced);
    data.set_tearcount(run.tearCount);
    // The names differ between message and run here, and ApplyRunData uses the same pair.
    data.set_currentbonusid(run.currentFloorBonusId);
    data.set_cansurvive(run.canSurvive);
    data.set_remainingtime(run.remainingTime);
    data.set_portalmode(run.portalMode);
    data.set_portalhealth(run.portalHealth);
    data.set_portalcurrentfloorindex(run.portalCurrentFloorIndex);

    // Cards are added in the order of the hand, and CreateHand rebuilds them in that order.
    for (const CardPtr& card : run.hand) *data.add_hand() = CreateCardData(*card);
    // The temporary hand may be unset, so it is tested before it is dereferenced.
    if (run.temporaryHand) {
        for (const CardPtr& card : *run.temporaryHand) *data.add_temporaryhand() = CreateCardData(*card);
    }
    for (const Card::DamageType type : run.playedCardTypes)
        data.add_playedcardtypes(CardDamageTypeToCardDataDamageType(type));
    for (const auto& [monster, coords] : run.monstersKilledThisTurn) {
        auto* kill = data.add_monsterskilledthisturn();
        // Loading looks the monster up by this name, so its state at death is not kept.
        kill->set_monstername(monster->name);
        kill->set_x(coords.x);
        kill->set_y(coords.y);
    }
    return data;
}

vessa::BoardData CreateBoardData(const Level& level) {
    vessa::BoardData data;
    for (const Level::Column& column : level.columns) {
        // The column is added before its monsters are looked at, so an empty one is stored too and
        // later columns keep their index: columns of 2, 0 and 1 monsters give three stored
        // columns.
        auto* stored = data.add_columns();
        for (const MonsterPtr& monster : column) {
            // Null entries are left out and the rest close up, so a column of monster, null,
            // monster is stored as two monsters.
            if (monster) *stored->add_monsters() = CreateMonsterData(*monster);
        }
    }
    return data;
}

}  // namespace

// The name lets loading find the definition, and the other three fields are what ApplyCardData
// puts on the copy.
vessa::CardData CreateCardData(const Card& card) {
    vessa::CardData data;
    data.set_name(card.name);
    data.set_burning(card.burning);
    data.set_reflectedcardname(card.reflectedCardName);
    data.set_wet(card.wet);
    return data;
}

vessa::MonsterData CreateMonsterData(const Monster& monster) {
    using Data = vessa::MonsterData;
    Data data;
    data.set_name(monster.name);
    data.set_shield(ConvertEnum(monster.shield, Data::magicPlus, Data::none));
    // Stored as text, the crown does not depend on the order of its enum, but a renamed constant
    // would no longer match names stored earlier, and ApplyMonsterData refuses an unknown one.
    data.set_crown(std::string(NameOf(monster.crown)));
    data.set_life(monster.life);
    data.set_stunned(monster.stunned);
    data.set_monsterjumpcounter(monster.jumpCounter);
    data.set_specificstate(monster.specificState);
    data.set_petrified(monster.petrified);
    data.set_shieldlife(monster.shieldLife);
    data.set_metamorph(monster.metamorph);
    data.set_damagemultiplier(monster.damageMultiplier);
    return data;
}

// The profile is required, while run and level may be null. ApplySaveData looks at the board only
// when there is a run, so a level is worth passing only together with its run.
vessa::SaveData CreateSaveData(const Profile& profile, const Run* run, const Level* level) {
    vessa::SaveData data;
    *data.mutable_profile() = CreateProfileData(profile);
    // Calling mutable_run marks the part as present even if its values are all defaults, and
    // has_run tests just that on loading.
    if (run) *data.mutable_run() = CreateRunData(*run);
    if (level) *data.mutable_board() = CreateBoardData(*level);
    return data;
}

}  // namespace Vessa::Core::DataManagement
