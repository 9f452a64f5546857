/*
 * Decides availability from six pairs of names, each pair giving one name that must be absent and
 * one that must be present. Sign, companions, memories, powers, game mode and run type must all
 * pass, and the first failure ends the test.
 */
#include "core/RunConstraints.h"

#include <array>

#include "content/Items.h"
#include "core/Profile.h"
#include "core/Run.h"
#include "foundation/Collections.h"

namespace Vessa::Core::GameUtil {
namespace {

// An empty name sets no condition. With notWith "a" and onlyWith "b", the list {b} passes, while
// {a, b} and {} fail.
template <class Names>
bool Holds(const std::string& notWith, const std::string& onlyWith, const Names& present) {
    return (notWith.empty() || !Utility::Contains(present, notWith)) &&
           (onlyWith.empty() || Utility::Contains(present, onlyWith));
}

}  // namespace

bool AreRunConstraintsSatisfied(const RunConstraints& runConstraints, const Run& run,
                                const Profile& profile) {
    const RunConstraints& c = runConstraints;
    // In portal mode ActivePowers() is empty, so a named onlyWithPower fails and a notWithPower
    // passes.
    return Holds(c.notWithSign, c.onlyWithSign, std::array{profile.SignName()}) &&
           Holds(c.notWithFriend, c.onlyWithFriend, profile.ActiveFriends()) &&
           Holds(c.notWithMemory, c.onlyWithMemory, profile.ActiveMemories()) &&
           Holds(c.notWithPower, c.onlyWithPower, run.ActivePowers()) &&
           Holds(c.notWithGameMode, c.onlyWithGameMode, std::array{NameOf(profile.gameMode)}) &&
           Holds(c.notWithRunType, c.onlyWithRunType, std::array{NameOf(profile.runType)});
}

}  // namespace Vessa::Core::GameUtil
