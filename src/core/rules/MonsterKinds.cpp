/*
 * Sorts monsters into the groups that the rules treat alike, mostly by exact name. These are plain
 * tests on the monster passed in, with no state of their own, so a new monster joins a group only
 * when its name is added here or matches a prefix or variant test.
 */
#include "core/rules/MonsterKinds.h"

#include <algorithm>
#include <array>

#include "foundation/Collections.h"

namespace Vessa::Core::GameUtil {

using Utility::IsAnyOf;

bool IsAlert(const Monster& monster) {
    return !monster.petrified && monster.stunned <= 0;
}

bool IsCurseMonster(const Monster& monster) {
    // Variants of the curse count by their origin, whatever their own name is.
    return IsAnyOf(monster.name, "curse", "curseBoss") || monster.variantOf == "curse";
}

bool IsHydra(const Monster& monster) {
    return IsAnyOf(monster.name, "hydra", "hydraAlone", "hydraRed", "hydraRedAlone");
}

bool IsWoundedHydra(const Monster& monster) {
    return IsHydra(monster) && monster.life < HYDRA_FULL_LIFE;
}

bool IsFireMonster(const Monster& monster) {
    return IsAnyOf(monster.name, "fire", "fireBat", "fireBatBoss");
}

bool IsFireBomb(const Monster& monster) {
    return IsAnyOf(monster.name, "bombFire", "bombBatFire");
}

bool IsClosedDemonChest(const Monster& monster) {
    return IsAnyOf(monster.name, "mimicClose", "mimicCoinClose", "pandoraClose");
}

bool CanAddCrown(const Monster& monster) {
    static constexpr std::array CROWNED_KINDS{"skelet", "archer", "bull",     "thief",
                                              "snake",  "mouth",  "elephant", "rabbit"};
    // These exclusions must come before the prefix test, since "skeletDark" starts with "skelet"
    // and "bullSad" with "bull" and both would pass it.
    if (!monster.demon || monster.boss || IsAnyOf(monster.name, "skeletDark", "bullSad")) return false;
    // Hydras are matched by full name, so only those that stand alone qualify, and "hydra" and
    // "hydraRed" do not.
    return IsAnyOf(monster.name, "hydraAlone", "hydraRedAlone") ||
           std::ranges::any_of(CROWNED_KINDS,
                               [&](const char* kind) { return monster.name.starts_with(kind); });
}

}  // namespace Vessa::Core::GameUtil
