/*
 * Decides whether a loaded save can be played, and throws `SaveError` at the first rule that it
 * breaks. `RequireSaneSizes` works on the raw message and walks it recursively through protobuf
 * reflection, so it needs no knowledge of particular fields. The `RequirePlayable` overloads work
 * on the profile, run and board built from it, and compare them with the content database and
 * `Constants`. Nothing checked here is altered. Within a run the order matters, since later checks
 * follow indices that earlier ones have tested.
 */
#include "save/SaveValidation.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <google/protobuf/message.h>

#include "content/DataManager.h"
#include "foundation/Collections.h"

namespace Vessa::Core::DataManagement {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// Far beyond any real game, yet small enough for the rules' arithmetic not to overflow.
constexpr int MAX_NUMBER = 10'000'000;
// Limits a monster's damage multiplier, and its life in both directions.
constexpr int MAX_MONSTER_NUMBER = 1'000;
constexpr float MAX_SECONDS = 1e9f;
constexpr int MAX_LIST_LENGTH = 10'000;
// The highest state accepted for this family, so 0 to 3 pass.
constexpr int TOLVAR_STAGES = 3;

// Both ends are included. The wide bounds take container sizes without narrowing, and a range
// whose high end is below its low end accepts nothing.
bool Within(int value, long long low, long long high) {
    return value >= low && value <= high;
}

/// The fields of a kind of message that can hold a value out of range: every list, every single number and
/// every single message. A save walks them for each of its thousands of small messages, so they are found
/// once.
const std::vector<const FieldDescriptor*>& CheckedFields(const Descriptor& type) {
    // One table per thread needs no lock. The returned reference must survive later insertions,
    // because `RequireSaneSizes` is still looping over one list when it descends into a new type;
    // `unordered_map` never moves its elements.
    thread_local std::unordered_map<const Descriptor*, std::vector<const FieldDescriptor*>> known;
    // A type without such fields keeps its empty list, and so is not searched again either.
    auto [entry, added] = known.try_emplace(&type);
    if (!added) return entry->second;
    for (int i = 0; i < type.field_count(); ++i) {
        const FieldDescriptor* field = type.field(i);
        const auto kind = field->cpp_type();
        // A repeated field is kept whatever it holds, because its length is checked. A single
        // string, bool or enum is passed over.
        if (field->is_repeated() || kind == FieldDescriptor::CPPTYPE_MESSAGE ||
            kind == FieldDescriptor::CPPTYPE_INT32 || kind == FieldDescriptor::CPPTYPE_FLOAT)
            entry->second.push_back(field);
    }
    return entry->second;
}

// Accepts only the two number kinds that `CheckedFields` lets through, since anything but an int32
// is read as a float. 10,000,000 passes and 10,000,001 does not. A NaN is refused too, as its
// comparison is false.
void RequireSaneNumber(const Message& message, const FieldDescriptor* field) {
    const auto& reflection = *message.GetReflection();
    const bool sane = field->cpp_type() == FieldDescriptor::CPPTYPE_INT32
                          ? Within(reflection.GetInt32(message, field), -MAX_NUMBER, MAX_NUMBER)
                          : std::abs(reflection.GetFloat(message, field)) <= MAX_SECONDS;
    if (!sane) throw SaveError(field->name() + " is out of range");
}

template <class T>
void RequireAllKnown(const NameTable<T>& table, std::string_view kind,
                     const std::vector<std::string>& names) {
    for (const std::string& name : names) RequireKnown(table.Find(name), kind, name);
}

/// The last state that the rules and views of this kind of monster know of.
int LastState(const Monster& monster) {
    // The state runs over the card names: with four of them, 0 to 3 pass.
    if (monster.name == "wallSecret")
        return static_cast<int>(Constants::Instance->WALL_SECRET_CARD_NAMES.size()) - 1;
    if (monster.family == Monster::Family::tolvar) return TOLVAR_STAGES;
    // Other families have no limit of their own, so in effect their state just must not be
    // negative.
    if (monster.family != Monster::Family::hoplite) return MAX_NUMBER;

    // For hoplites the content sets the limit: the highest state that any of their definitions
    // starts with.
    int last = 0;
    for (const Monster& definition : Content().monstersByName) {
        if (definition.family == Monster::Family::hoplite) last = std::max(last, definition.specificState);
    }
    return last;
}

void RequirePlayable(const Monster& monster) {
    // What cannot be destroyed is defined with more life than any creature may have.
    const Monster* definition = Content().monstersByName.Find(monster.name);
    // A definition with 5,000 life allows up to 5,000, one with 30 still allows 1,000. Without a
    // definition the limit is 1,000 as well.
    const int mostLife = std::max(MAX_MONSTER_NUMBER, definition ? definition->life : 0);
    const bool playable = Within(monster.specificState, 0, LastState(monster)) &&
                          Within(monster.life, -MAX_MONSTER_NUMBER, mostLife) &&
                          Within(monster.damageMultiplier, 0, MAX_MONSTER_NUMBER) && monster.stunned >= 0;
    if (!playable) throw SaveError("a \"" + monster.name + "\" is in an impossible state");
}

void RequirePlayable(const std::vector<CardPtr>& hand) {
    for (const CardPtr& card : hand) {
        // Empty means that there is nothing to look up; any other name must be a card of the
        // content.
        const std::string& reflected = card->reflectedCardName;
        if (!reflected.empty()) RequireKnown(Content().FindCardByName(reflected), "card", reflected);
    }
}

// Both lists must have exactly the configured length, and no floor may be null. With three floors,
// the indices 0 to 3 pass.
void RequirePlayablePortal(const Run& run) {
    const auto floorCount = std::ssize(run.portalFloors);
    Require(floorCount == Constants::Instance->PORTAL_LEVEL_COUNT &&
                floorCount == std::ssize(run.cristalPicked) && !Utility::Contains(run.portalFloors, nullptr),
            "the spirit track has the wrong floors");
    // One past the last floor stands for the reward floor.
    Require(Within(run.portalCurrentFloorIndex, 0, floorCount),
            "the floor of the spirit track is out of range");
    Require(run.portalHealth >= 0, "the lives of the spirit track are negative");
}

}  // namespace

void RequireSaneSizes(const Message& message) {
    const auto& reflection = *message.GetReflection();
    for (const FieldDescriptor* field : CheckedFields(*message.GetDescriptor())) {
        const bool holdsMessages = field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE;
        if (!field->is_repeated()) {
            if (!holdsMessages) {
                RequireSaneNumber(message, field);
            } else if (reflection.HasField(message, field)) {
                RequireSaneSizes(reflection.GetMessage(message, field));
            }
            continue;
        }
        const int length = reflection.FieldSize(message, field);
        // Tested before the loop, so that an oversized list is refused without being walked.
        if (length > MAX_LIST_LENGTH) throw SaveError(field->name() + " is too long");
        if (!holdsMessages) continue;
        for (int i = 0; i < length; ++i) RequireSaneSizes(reflection.GetRepeatedMessage(message, field, i));
    }
}

void RequirePlayable(const Profile& profile) {
    const Database& database = Content();
    // Unlocked memories are only ever counted, so their names do not matter.
    RequireAllKnown(database.memoriesByName, "memory", profile.activeMemories);
    RequireAllKnown(database.powersByName, "power", profile.unlockedPowers);
    // The three lists share one lookup, and a name that is unknown in any of them refuses the
    // whole profile.
    for (const auto* names :
         {&profile.unlockedFriends, &profile.activeFriends, &profile.achievementCompletedFriends}) {
        for (const std::string& name : *names)
            RequireKnown(database.FindFriendByName(name), "companion", name);
    }
    Require(profile.basicRewardAcquired >= 0 && profile.currentTolvarStoneCount >= 0 &&
                profile.totalTolvarStonesFound >= 0,
            "a count of the profile is negative");
}

void RequirePlayable(const Run& run, const Level& level) {
    const Database& database = Content();
    // The index is tested before it is used. Without floors the upper bound is -1, so even index 0
    // fails. This and the portal check must come before the calls to `CurrentHand` and
    // `CurrentFloor` below.
    Require(Within(run.currentFloorIndex, 0, std::ssize(run.floors) - 1) && run.floors[run.currentFloorIndex],
            "the current floor is out of range");
    if (run.portalMode) RequirePlayablePortal(run);

    const auto isSkillLevel = [](int value) {
        return Within(value, 0, Constants::Instance->SKILL_MAX_LEVEL);
    };
    // Levels are matched to skills by count, so a save with one level too few or too many is
    // refused.
    Require(run.skillLevels.size() == database.skills.size() &&
                std::ranges::all_of(run.skillLevels, isSkillLevel),
            "the skill levels do not match the skills");
    Require(run.maxHealth >= 0 && run.currentHealth >= 0, "the health is negative");
    RequireAllKnown(database.powersByName, "power", run.activePowers);
    RequirePlayable(run.hand);
    RequirePlayable(run.CurrentHand());

    // An exact match is required, so that code which counts columns by the floor's size stays
    // inside the board.
    Require(std::ssize(level.columns) == run.CurrentFloor()->size,
            "the board does not have the columns of its floor");
    for (const Level::Column& column : level.columns) {
        for (const MonsterPtr& monster : column) RequirePlayable(*monster);
    }
}

}  // namespace Vessa::Core::DataManagement
