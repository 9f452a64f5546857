#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/EnumNames.h"
#include "content/Floor.h"

namespace Vessa::Core {

/// A playable sequence of floors. It owns its floors, even when another chapter lists the same ones.
struct Chapter {
    enum class Mode { classic, puzzle };

    /// Null when the chapter has no such floor.
    const Floor* FindFloorByName(std::string_view floorName) const;
    /// One entry per name, null where the chapter has no such floor.
    std::vector<const Floor*> FindFloorsByName(const std::vector<std::string>& names) const;
    std::vector<const Floor*> FindFloorsByLvl(int lvl) const;

    std::string name;
    int id = 0;
    int ch = 0;
    Mode mode = Mode::classic;
    std::string unlock;
    int bonus = 0;
    int mapStart = 0;
    std::string color;
    std::vector<std::string> defaultFloorSequence;
    std::vector<Floor> floors;
    std::string mapName;  ///< Address of its map.
};

EnumNames NamesOf(Chapter::Mode);

}  // namespace Vessa::Core
