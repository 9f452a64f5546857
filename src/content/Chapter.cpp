/*
 * Finds floors within one chapter, by name or by level. The results point into the chapter's own
 * `floors`, so they are lost when that vector reallocates or the chapter goes away.
 */
#include "content/Chapter.h"

#include "foundation/Collections.h"

namespace Vessa::Core {

const Floor* Chapter::FindFloorByName(std::string_view floorName) const {
    return Utility::FindByName(floors, floorName);
}

std::vector<const Floor*> Chapter::FindFloorsByName(const std::vector<std::string>& names) const {
    std::vector<const Floor*> found;
    for (const std::string& floorName : names) found.push_back(FindFloorByName(floorName));
    return found;
}

// Matches keep the order of `floors`; a level without floors gives an empty list.
std::vector<const Floor*> Chapter::FindFloorsByLvl(int lvl) const {
    std::vector<const Floor*> found;
    for (const Floor& floor : floors) {
        if (floor.lvl == lvl) found.push_back(&floor);
    }
    return found;
}

}  // namespace Vessa::Core
