#pragma once

namespace Vessa::Core {

struct Profile;
struct Run;
struct RunConstraints;

namespace GameUtil {

/// Whether a deck entry, chest pack, power or skill is available to this run and profile.
bool AreRunConstraintsSatisfied(const RunConstraints& runConstraints, const Run& run, const Profile& profile);

}  // namespace GameUtil
}  // namespace Vessa::Core
