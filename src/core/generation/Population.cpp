/*
 * Decides which monsters a floor holds and puts them into its columns. Chests, cristals and extra
 * monsters go to random columns, while the floor's own lists are split into unlocked monsters,
 * dealt evenly, and locked ones, which go to a fixed column. GetMonsterRefs supplies the list that
 * both of these steps work from. Crowns are handed out afterwards to monsters already standing in
 * the columns.
 */
#include <algorithm>
#include <utility>

#include "core/InPlay.h"
#include "core/generation/Steps.h"
#include "core/rules/MonsterKinds.h"
#include "core/rules/Progression.h"
#include "engine/core/Log.h"
#include "foundation/Collections.h"

namespace Vessa::Core::FloorGeneration {
namespace {

using MonsterRefs = std::vector<Floor::MonsterRef>;

constexpr int BIG_CHEST_PERIOD = 3;
constexpr int BONE_CHEST_PERIOD = 2;
constexpr int BASE_CRISTAL_VALUE = 4;
/// A floor's cristal value above this comes as two cristals.
constexpr int BIGGEST_SINGLE_CRISTAL = 5;

void AddInRandomCol(std::string_view name, Columns& columns) {
    AddInCol(name, columns, Utility::RandomIndex(columns));
}

int CountChests(const Floor& floor) {
    const int floorIndex = CurrentRun().currentFloorIndex;
    // The result lies between 0 and 2; at 0 the caller's loop does not run and the floor has no
    // chest.
    int count = 1;
    if (ModeTuning().extraChests && floorIndex >= 2 && floorIndex % 2 == 0) ++count;
    if (ModeTuning().lessChests && (floor.name == "4" || floor.name == "13")) --count;
    return count;
}

std::string_view NextChestName() {
    // Both memories advance the same counter, and without either it stands still. The big chest is
    // tested first, so bone chests do not appear while that memory is held; with it, chests number
    // 3, 6 and 9 are big.
    int& counter = CurrentRun().chestCounter;
    if (HasMemory("chestBig")) return ++counter % BIG_CHEST_PERIOD == 0 ? "chestBig" : "chest";
    if (HasMemory("chestBone")) return ++counter % BONE_CHEST_PERIOD == 0 ? "chestBone" : "chest";
    return "chest";
}

MonsterRefs ChoseSecondaryList(const Floor& floor, bool firstRun) {
    const auto& lists = floor.secondaryMonsterLists;
    if (lists.empty()) return {};
    if (firstRun) return lists.front().monsterRefs;

    int total = 0;
    for (const auto& list : lists) total += list.chance;
    // Each list owns a stretch as long as its chance. With chances 2 and 3, a draw of 3 fails the
    // first test, drops to 1 and falls into the second list.
    int draw = Random::Range(0, total);
    for (const auto& list : lists) {
        if (draw < list.chance) return list.monsterRefs;
        draw -= list.chance;
    }
    Log::Error("Bug in ChoseSecondaryList algorithm");
    return lists.front().monsterRefs;
}

/// How many of each monster are dealt, in the order of their first mention.
auto CountNotLockedMonsters(const MonsterRefs& refs) {
    using Total = std::pair<const Monster*, int>;
    // A vector searched by hand, not a map keyed by pointer: the order of addresses can differ
    // between runs, and the dealing draws a random number per entry, so the same seed could give
    // another floor.
    std::vector<Total> totals;
    for (const Floor::MonsterRef& ref : refs) {
        if (ref.locked || (!ref.onlyWithBonus.empty() && !HasMemory(ref.onlyWithBonus))) continue;
        for (const Monster* definition : ref.monsters) {
            if (!definition) continue;
            auto total = std::ranges::find(totals, definition, &Total::first);
            // Inserting may move the storage, so the iterator has to be taken anew from the
            // result.
            if (total == totals.end()) total = totals.insert(total, {definition, 0});
            total->second += ref.quantity;
        }
    }
    return totals;
}

void AddCrowns(const Columns& columns, Monster::Crown crown, int count) {
    std::vector<MonsterPtr> candidates;
    for (const Level::Column& column : columns) {
        for (const MonsterPtr& monster : column) {
            if (monster->crown == Monster::Crown::noCrown && GameUtil::CanAddCrown(*monster)) {
                candidates.push_back(monster);
            }
        }
    }
    // The columns are const but the monsters behind the pointers are not. Too few candidates
    // simply means fewer crowns.
    for (; count > 0 && !candidates.empty(); --count) Utility::TakeRandom(candidates)->crown = crown;
}

}  // namespace

void AddChestAndSignRelatedMonsters(Columns& columns, const Floor& floor) {
    // Also skips the extra monsters of the sign, not just the chests.
    if (floor.noChest) return;
    for (int left = CountChests(floor); left > 0; --left) AddInRandomCol(NextChestName(), columns);

    const Sign* sign = CurrentProfile().sign;
    if (!sign || floor.name == "12") return;
    for (const ExtraMonsterRule& rule : sign->extraMonsterRules) {
        // A period must not be zero. With no finished levels the remainder is 0 for every rule, so
        // all of them add their monster.
        if (CurrentRun().finishedLevelsCount % rule.period == 0) AddInRandomCol(rule.monster, columns);
    }
}

void AddCristalsAndAmphoras(Columns& columns, const Floor& floor) {
    // Leaves out the monsters from rewards at the end as well.
    if (floor.noCoin) return;
    const auto& cristalWorth = Tuning().COIN_NAMES;
    const int value = BASE_CRISTAL_VALUE + GameUtil::GetCoinSkillMoreCristals() + (HasMemory("coin") ? 1 : 0);
    // The second half takes the odd remainder: 7 becomes 3 and 4, while 5 stays a single cristal.
    // `at` throws if the table has no such entry.
    if (value > BIGGEST_SINGLE_CRISTAL) {
        AddInRandomCol(cristalWorth.at(value / 2), columns);
        AddInRandomCol(cristalWorth.at(value - value / 2), columns);
    } else {
        AddInRandomCol(cristalWorth.at(value), columns);
    }

    for (const RewardPtr& reward : CurrentProfile().rewards) {
        const auto* classic = dynamic_cast<const ClassicReward*>(reward.get());
        if (classic && classic->type == ClassicReward::Type::monster) AddInRandomCol(classic->name, columns);
    }
}

MonsterRefs GetMonsterRefs(const Floor& floor) {
    MonsterRefs refs = floor.mainMonsterList;
    Utility::Merge(refs, ChoseSecondaryList(floor, CurrentProfile().statistics.playedRuns == 0));
    return refs;
}

void AddNotLockedMonsters(Columns& columns, const MonsterRefs& refs, int charonSpecificState) {
    for (const auto& [definition, total] : CountNotLockedMonsters(refs)) {
        // Dealing goes round from a random column, so the counts of one monster differ by at most
        // one between columns. Five monsters over three columns from column 1 go to 1, 2, 0, 1, 2.
        // There must be at least one column.
        const int first = Utility::RandomIndex(columns);
        for (int dealt = 0; dealt < total; ++dealt) {
            Level::Column& column = columns[(first + dealt) % columns.size()];
            column.push_back(InstantiateMonster(*definition, charonSpecificState));
        }
    }
}

void AddLockedMonsters(Columns& columns, const MonsterRefs& refs, int charonSpecificState) {
    for (const Floor::MonsterRef& ref : refs) {
        if (!ref.locked) continue;
        // Each round deals the whole list once: a and b with quantity 2 stand as a, b, a, b. The
        // order is kept because locked monsters are placed by design of the floor.
        for (int round = 0; round < ref.quantity; ++round) {
            for (const Monster* definition : ref.monsters) {
                if (definition)
                    columns.at(ref.column).push_back(InstantiateMonster(*definition, charonSpecificState));
            }
        }
    }
}

void ManageNerveSkill(const Columns& columns) {
    AddCrowns(columns, Monster::Crown::blueStar, GameUtil::GetNerveMonstersAmount());
}

void ManageHourglasses(const Columns& columns) {
    if (HasFriend("tactic")) return;
    // Zero to two hourglasses, one for each of the two conditions.
    const int count = (HasFriend("lock") ? 1 : 0) + (HasMemory("extraBall") ? 1 : 0);
    AddCrowns(columns, Monster::Crown::hourglass, count);
}

}  // namespace Vessa::Core::FloorGeneration
