/*
 * Rebuilds a profile, and a run with its board if one was stored, from the protobuf message.
 * ApplySaveData leads: it checks the sizes, fills one object after another from its part of the
 * message and has the result checked before returning it. Stored names are looked up in the
 * content tables; chapters, floors and deck cards become pointers to the shared definitions, while
 * hand cards and monsters become copies that take on their stored state. The fields mirror those
 * written by CreateSaveData, so a change on one side needs its counterpart on the other.
 */
#include "content/DataManager.h"
#include "foundation/Collections.h"
#include "save/SaveConversion.h"
#include "save/SaveValidation.h"

namespace Vessa::Core::DataManagement {
namespace {

template <class T>
using Repeated = google::protobuf::RepeatedPtrField<T>;

// Portal floors are looked up in this chapter, whichever chapter the run itself is in.
constexpr std::string_view PORTAL_CHAPTER = "puzzle";

// The element type is taken from the field, so one template serves lists of strings and of
// numbers. The result is a copy and does not depend on the message.
template <class Field>
std::vector<typename Field::value_type> GetList(const Field& field) {
    return {field.begin(), field.end()};
}

// The reference points into the content table, and callers keep its address, so the table has to
// outlive the loaded game. The kind serves to describe a name that is not found.
template <class T>
const T& Resolve(const NameTable<T>& table, std::string_view kind, std::string_view name) {
    return RequireKnown(table.Find(name), kind, name);
}

// Order and duplicates are kept: a card named twice gives the same pointer twice.
std::vector<const Card*> ResolveCards(const Repeated<std::string>& names) {
    std::vector<const Card*> cards;
    for (const std::string& name : names) cards.push_back(&Resolve(Content().cardsByName, "card", name));
    return cards;
}

const Floor* ResolveFloor(std::string_view chapterName, const std::string& name) {
    // CreateRunData leaves the secret level unset when there is none, and protobuf reads an unset
    // string as empty, so an empty name means no floor.
    if (name.empty()) return nullptr;
    return &RequireKnown(Resolve(Content().chaptersByName, "chapter", chapterName).FindFloorByName(name),
                         "floor", name);
}

std::vector<const Floor*> ResolveFloors(std::string_view chapterName, const Repeated<std::string>& names) {
    std::vector<const Floor*> floors;
    for (const std::string& name : names) floors.push_back(ResolveFloor(chapterName, name));
    return floors;
}

NameCounts GetCounts(const Repeated<vessa::StatisticsData::StringInt>& records) {
    NameCounts counts;
    for (const auto& record : records) {
        // The second member of emplace's result is false when the name is already present, so a
        // repeated name is refused and neither summed nor overwritten.
        Require(counts.emplace(record.s(), record.i()).second, "the statistics count a name twice");
    }
    return counts;
}

void ApplyStatisticsData(const vessa::StatisticsData& data, Statistics& statistics) {
    statistics.playedCardCounts = GetCounts(data.playedcardcounts());
    statistics.killedMonsterCounts = GetCounts(data.killedmonstercounts());
    statistics.playTime = data.playtime();
    statistics.playedRuns = data.playedruns();
    statistics.wonRuns = data.wonruns();
    statistics.bestFloor = data.bestfloor();
    statistics.bestScore = data.bestscore();
    statistics.startedRuns = data.startedruns();
}

/// Null for a record that resolves to nothing.
RewardPtr CreateReward(const vessa::RewardData& data) {
    // An unknown friend costs only that reward, since ApplyProfileData drops nulls. An unknown
    // power or sign goes through Resolve and is refused.
    switch (data.type()) {
        case vessa::RewardData::classic: return Content().FindRewardByName(data.name());
        case vessa::RewardData::friend_: {
            const Friend* companion = Content().FindFriendByName(data.name());
            return companion ? std::make_shared<FriendReward>(*companion) : nullptr;
        }
        case vessa::RewardData::power:
            return std::make_shared<PowerReward>(Resolve(Content().powersByName, "power", data.name()),
                                                 data.booldata());
        case vessa::RewardData::sign:
            return std::make_shared<SignReward>(Resolve(Content().signsByName, "sign", data.name()));
        default: return nullptr;
    }
}

void ApplyProfileData(const vessa::ProfileData& data, Profile& profile) {
    // An empty name leaves the sign as the new profile has it.
    if (!data.sign().empty()) profile.sign = &Resolve(Content().signsByName, "sign", data.sign());
    profile.unlockedMemories = GetList(data.unlockedmemories());
    profile.activeMemories = GetList(data.activememories());
    profile.unlockedFriends = GetList(data.unlockedfriends());
    profile.activeFriends = GetList(data.activefriends());
    profile.achievementCompletedFriends = GetList(data.achievementcompletedfriends());
    profile.unlockedPowers = GetList(data.unlockedpowers());
    profile.acquiredPowers = GetList(data.acquiredpowers());
    profile.basicRewardAcquired = data.basicrewardacquired();
    profile.bonusPoints = data.bonuspoints();
    profile.totalTolvarStonesFound = data.totaltolvarstonesfound();
    profile.tolvarStonePoints = data.tolvarstonepoints();
    profile.currentTolvarStoneCount = data.currenttolvarstonecount();
    // CreateProfileData passes the matching constants for the opposite direction, so a change to
    // either enum concerns both places.
    profile.gameMode = ConvertEnum(data.gamemode(), GameMode::Nightmare, GameMode::Nightmare);
    profile.runType = ConvertEnum(data.runtype(), RunType::Chronos, RunType::Chronos);
    // Protobuf hands out a default message for a missing part, so without this check absent
    // statistics would load as zeros.
    Require(data.has_statistics(), "the profile has no statistics");
    ApplyStatisticsData(data.statistics(), profile.statistics);
    for (const auto& reward : data.rewards()) Utility::AddIfNotNull(profile.rewards, CreateReward(reward));
    // If a hint occurs twice the later count wins, unlike in GetCounts, which refuses a repeated
    // name.
    for (const auto& hint : data.hintcounts()) profile.hintCounts[hint.hintname()] = hint.count();
    // These records share their message type with the hint counts, hence the field called
    // hintname. Being a list, they keep their order.
    for (const auto& floor : data.floorreacheddatas())
        profile.floorReachedDatas.push_back({floor.hintname(), floor.count()});
}

std::vector<CardPtr> CreateHand(const Repeated<vessa::CardData>& cards) {
    std::vector<CardPtr> hand;
    for (const vessa::CardData& card : cards) {
        // A hand card is a copy of its definition, so that its burning or wet state does not touch
        // the shared one.
        hand.push_back(std::make_shared<Card>(Resolve(Content().cardsByName, "card", card.name())));
        ApplyCardData(card, *hand.back());
    }
    return hand;
}

Card::DamageType CardDataDamageTypeToCardDamageType(int number) {
    // The stored number is a position in STORED_DAMAGE_TYPES, so the order of that table is part
    // of the save format. With a table of n entries, n - 1 is the last number accepted; n and
    // negative numbers give none. The signed size keeps the comparison correct for int.
    return number >= 0 && number < std::ssize(STORED_DAMAGE_TYPES) ? STORED_DAMAGE_TYPES[number]
                                                                   : Card::DamageType::none;
}

void ApplyRunData(const vessa::RunData& data, Run& run) {
    run.chapter = &Resolve(Content().chaptersByName, "chapter", data.chapter());
    run.floors = ResolveFloors(data.chapter(), data.floors());
    run.currentSecretLevel = ResolveFloor(data.chapter(), data.currentsecretlevel());
    run.portalFloors = ResolveFloors(PORTAL_CHAPTER, data.portalfloors());
    // Cards in these three lists are pointers to definitions and carry no state of their own,
    // unlike those in the hands.
    run.deck = ResolveCards(data.deck());
    run.handBeforePortal = ResolveCards(data.handbeforeportal());
    run.deckBeforePortal = ResolveCards(data.deckbeforeportal());
    run.activePowers = GetList(data.activepowers());
    run.skillLevels = GetList(data.skilllevels());
    run.playedCardNames = GetList(data.playedcardnames());
    run.visitedSecretLevels = GetList(data.visitedsecretlevels());
    run.cristalPicked = GetList(data.cristalpicked());

    run.finishedLevelsCount = data.finishedlevelscount();
    run.currentFloorIndex = data.currentfloorindex();
    run.trickCounter = data.trickcounter();
    run.maxHealth = data.maxhealth();
    run.currentHealth = data.currenthealth();
    run.coins = data.coins();
    run.xp = data.xp();
    run.mirror = data.mirror();
    run.shield = data.shield();
    run.shieldLife = data.shieldlife();
    run.shieldMaxLife = data.shieldmaxlife();
    run.swordsPlayedThisTurn = data.swordsplayedthisturn();
    run.timeCardActive = data.timecardactive();
    run.replayCardPlayedThisTurn = data.replaycardplayedthisturn();
    run.turnNumberForThisLevel = data.turnnumberforthislevel();
    run.wholeRunTurnNumber = data.wholerunturnnumber();
    run.tutorialActive = data.tutorialactive();
    run.stunned = data.stunned();
    run.hourglassCount = data.hourglasscount();
    run.coinAxeCounter = data.coinaxecounter();
    run.rerolls = data.rerolls();
    run.strongerMonstersKilled = data.strongermonsterskilled();
    run.chestCounter = data.chestcounter();
    run.silenced = data.silenced();
    run.tearCount = data.tearcount();
    run.currentFloorBonusId = data.currentbonusid();
    run.canSurvive = data.cansurvive();
    run.remainingTime = data.remainingtime();
    run.portalMode = data.portalmode();
    run.portalHealth = data.portalhealth();
    run.portalCurrentFloorIndex = data.portalcurrentfloorindex();

    run.hand = CreateHand(data.hand());
    // A repeated field cannot tell an empty list from an absent one, so in both cases the
    // temporary hand stays unset.
    if (!data.temporaryhand().empty()) run.temporaryHand = CreateHand(data.temporaryhand());
    for (const int type : data.playedcardtypes())
        run.playedCardTypes.push_back(CardDataDamageTypeToCardDamageType(type));
    for (const auto& kill : data.monsterskilledthisturn()) {
        // A killed monster whose name is unknown is skipped, whereas one on the board is refused.
        // Just name and position are stored, so the copy has the state of its definition.
        if (const Monster* monster = Content().FindMonsterByName(kill.monstername())) {
            run.monstersKilledThisTurn.push_back({std::make_shared<Monster>(*monster), {kill.x(), kill.y()}});
        }
    }
}

void ApplyBoardData(const vessa::BoardData& data, Level& level) {
    for (const auto& stored : data.columns()) {
        // Columns are appended, so the level should come in without any. The reference stays valid
        // while the column is filled, because the next emplace_back comes after the inner loop.
        Level::Column& column = level.columns.emplace_back();
        for (const vessa::MonsterData& monster : stored.monsters()) {
            column.push_back(
                std::make_shared<Monster>(Resolve(Content().monstersByName, "monster", monster.name())));
            ApplyMonsterData(monster, *column.back());
        }
    }
}

}  // namespace

// The name is not applied here: the caller must already have built the card from the definition of
// that name.
void ApplyCardData(const vessa::CardData& data, Card& card) {
    card.burning = data.burning();
    card.reflectedCardName = data.reflectedcardname();
    card.wet = data.wet();
}

// Like ApplyCardData, this expects a monster already copied from its definition, and overwrites
// the state that changes during play.
void ApplyMonsterData(const vessa::MonsterData& data, Monster& monster) {
    const auto crown = ParseEnum<Monster::Crown>(data.crown());
    // RequireKnown takes a pointer, so the parsed value is passed by address, or null if the name
    // did not parse. The crown is stored by name, the shield below by number.
    monster.crown = RequireKnown(crown ? &*crown : nullptr, "crown", data.crown());
    monster.shield = ConvertEnum(data.shield(), Monster::Shield::magicPlus, Monster::Shield::none);
    monster.life = data.life();
    monster.stunned = data.stunned();
    monster.jumpCounter = data.monsterjumpcounter();
    monster.specificState = data.specificstate();
    monster.petrified = data.petrified();
    monster.shieldLife = data.shieldlife();
    monster.metamorph = data.metamorph();
    monster.damageMultiplier = data.damagemultiplier();
}

SavedGame ApplySaveData(const vessa::SaveData& data) {
    // The sizes are checked before any list is copied, so an oversized message is refused before
    // memory is spent on it.
    RequireSaneSizes(data);
    Require(data.has_profile(), "it holds no profile");
    SavedGame game{.profile = std::make_unique<Profile>()};
    ApplyProfileData(data.profile(), *game.profile);
    RequirePlayable(*game.profile);
    // Without a run both pointers stay null, and a stored board is ignored.
    if (!data.has_run()) return game;

    game.run = std::make_unique<Run>();
    game.level = std::make_unique<Level>();
    ApplyRunData(data.run(), *game.run);
    // A missing board reads as an empty message and adds no columns; the check below then judges
    // run and level together.
    ApplyBoardData(data.board(), *game.level);
    RequirePlayable(*game.run, *game.level);
    return game;
}

}  // namespace Vessa::Core::DataManagement
