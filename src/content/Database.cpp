/*
 * Answers lookups by name over the tables and lists of the catalogue. The call each lookup goes
 * through settles what an unknown name does: `Find` stays silent, `FindOrWarn` logs, and `At`
 * throws. Most results are plain pointers to entries the database owns.
 */
#include "content/Database.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/Collections.h"

namespace Vessa::Core {
namespace {

// `kind` serves only the text of the warning.
template <class T>
const T* FindOrWarn(const NameTable<T>& table, std::string_view kind, std::string_view name) {
    const T* found = table.Find(name);
    if (!found) Log::Warning("{} with name \"{}\" not found in the database", kind, name);
    return found;
}

}  // namespace

const Card* Database::FindCardByName(std::string_view name) const {
    return cardsByName.Find(name);
}

const Popup* Database::FindPopupByName(std::string_view name) const {
    return popupsByName.Find(name);
}

const ChestPack* Database::FindChestPackByName(std::string_view name) const {
    return Utility::FindByName(chestPacks, name);
}

const Friend* Database::FindFriendByName(std::string_view name) const {
    return Utility::FindByName(friends, name);
}

// The search reads the name through each shared pointer, so `rewards` must hold no null entry. The
// caller gets a share in the ownership of the reward.
std::shared_ptr<const ClassicReward> Database::FindRewardByName(std::string_view name) const {
    const auto reward = std::ranges::find(rewards, name, &ClassicReward::name);
    return reward == rewards.end() ? nullptr : *reward;
}

const Monster* Database::FindMonsterByName(std::string_view name) const {
    return FindOrWarn(monstersByName, "Monster", name);
}

const Memory* Database::FindMemoryByName(std::string_view name) const {
    return FindOrWarn(memoriesByName, "Memory", name);
}

const Power* Database::FindPowerByName(std::string_view name) const {
    return FindOrWarn(powersByName, "Power", name);
}

std::vector<const Card*> Database::FindCardsByName(const std::vector<std::string>& names) const {
    std::vector<const Card*> cards;
    // The first unknown name throws and the list built so far is dropped. Otherwise there is one
    // card per name, in the order given, repeats included.
    for (const std::string& name : names) cards.push_back(&cardsByName.At(name));
    return cards;
}

const Sign* Database::FindSignByName(std::string_view name) const {
    return &signsByName.At(name);
}

const Chapter* Database::FindChapterByName(std::string_view name) const {
    return &chaptersByName.At(name);
}

int Database::FindSkillIndexByName(std::string_view name) const {
    const Skill* skill = Utility::FindByName(skills, name);
    // The pointer leads into the contiguous `skills` vector, so its distance from the start is the
    // index: the third skill gives 2.
    return skill ? static_cast<int>(skill - skills.data()) : -1;
}

}  // namespace Vessa::Core
