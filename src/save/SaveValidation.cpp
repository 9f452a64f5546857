#include "save/SaveValidation.h"

#include <algorithm>
#include <cmath>

#include <google/protobuf/message.h>

#include "content/DataManager.h"
#include "foundation/Collections.h"

namespace Vessa::Core::DataManagement {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// Far beyond any real game, yet small enough for the rules' arithmetic not to overflow.
constexpr int MAX_NUMBER = 10'000'000;
constexpr int MAX_MONSTER_NUMBER = 1'000;
constexpr float MAX_SECONDS = 1e9f;
constexpr int MAX_LIST_LENGTH = 10'000;
constexpr int TOLVAR_STAGES = 3;

bool Within(int value, long long low, long long high) {
    return value >= low && value <= high;
}

/// For a single value `index` is -1.
void RequireSaneValue(const Message& message, const FieldDescriptor* field, int index) {
    const auto& reflection = *message.GetReflection();
    const bool single = index == -1;
    bool sane = true;
    if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
        RequireSaneSizes(single ? reflection.GetMessage(message, field)
                                : reflection.GetRepeatedMessage(message, field, index));
    } else if (field->cpp_type() == FieldDescriptor::CPPTYPE_INT32 && single) {
        sane = Within(reflection.GetInt32(message, field), -MAX_NUMBER, MAX_NUMBER);
    } else if (field->cpp_type() == FieldDescriptor::CPPTYPE_FLOAT && single) {
        sane = std::abs(reflection.GetFloat(message, field)) <= MAX_SECONDS;
    }
    if (!sane) throw SaveError(field->name() + " is out of range");
}

template <class T>
void RequireAllKnown(const NameTable<T>& table, std::string_view kind,
                     const std::vector<std::string>& names) {
    for (const std::string& name : names) RequireKnown(table.Find(name), kind, name);
}

/// The last state that the rules and views of this kind of monster know of.
int LastState(const Monster& monster) {
    if (monster.name == "wallSecret")
        return static_cast<int>(Constants::Instance->WALL_SECRET_CARD_NAMES.size()) - 1;
    if (monster.family == Monster::Family::tolvar) return TOLVAR_STAGES;
    if (monster.family != Monster::Family::hoplite) return MAX_NUMBER;

    int last = 0;
    for (const Monster& definition : Content().monstersByName) {
        if (definition.family == Monster::Family::hoplite) last = std::max(last, definition.specificState);
    }
    return last;
}

void RequirePlayable(const Monster& monster) {
    // What cannot be destroyed is defined with more life than any creature may have.
    const Monster* definition = Content().monstersByName.Find(monster.name);
    const int mostLife = std::max(MAX_MONSTER_NUMBER, definition ? definition->life : 0);
    const bool playable = Within(monster.specificState, 0, LastState(monster)) &&
                          Within(monster.life, -MAX_MONSTER_NUMBER, mostLife) &&
                          Within(monster.damageMultiplier, 0, MAX_MONSTER_NUMBER) && monster.stunned >= 0;
    if (!playable) throw SaveError("a \"" + monster.name + "\" is in an impossible state");
}

void RequirePlayable(const std::vector<CardPtr>& hand) {
    for (const CardPtr& card : hand) {
        const std::string& reflected = card->reflectedCardName;
        if (!reflected.empty()) RequireKnown(Content().FindCardByName(reflected), "card", reflected);
    }
}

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
    std::vector<const FieldDescriptor*> fields;
    message.GetReflection()->ListFields(message, &fields);
    for (const FieldDescriptor* field : fields) {
        if (!field->is_repeated()) {
            RequireSaneValue(message, field, -1);
            continue;
        }
        const int length = message.GetReflection()->FieldSize(message, field);
        if (length > MAX_LIST_LENGTH) throw SaveError(field->name() + " is too long");
        for (int i = 0; i < length; ++i) RequireSaneValue(message, field, i);
    }
}

void RequirePlayable(const Profile& profile) {
    const Database& database = Content();
    // Unlocked memories are only ever counted, so their names do not matter.
    RequireAllKnown(database.memoriesByName, "memory", profile.activeMemories);
    RequireAllKnown(database.powersByName, "power", profile.unlockedPowers);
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
    Require(Within(run.currentFloorIndex, 0, std::ssize(run.floors) - 1) && run.floors[run.currentFloorIndex],
            "the current floor is out of range");
    if (run.portalMode) RequirePlayablePortal(run);

    const auto isSkillLevel = [](int value) {
        return Within(value, 0, Constants::Instance->SKILL_MAX_LEVEL);
    };
    Require(run.skillLevels.size() == database.skills.size() &&
                std::ranges::all_of(run.skillLevels, isSkillLevel),
            "the skill levels do not match the skills");
    Require(run.maxHealth >= 0 && run.currentHealth >= 0, "the health is negative");
    RequireAllKnown(database.powersByName, "power", run.activePowers);
    RequirePlayable(run.hand);
    RequirePlayable(run.CurrentHand());

    Require(std::ssize(level.columns) == run.CurrentFloor()->size,
            "the board does not have the columns of its floor");
    for (const Level::Column& column : level.columns) {
        for (const MonsterPtr& monster : column) RequirePlayable(*monster);
    }
}

}  // namespace Vessa::Core::DataManagement
