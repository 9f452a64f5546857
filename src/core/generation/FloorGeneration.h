#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/Floor.h"
#include "core/Level.h"

/// Builds the board of a floor and puts monsters into columns. It changes the model only, never a view.
namespace Vessa::Core::FloorGeneration {

using Columns = std::vector<Level::Column>;

/// Charon starts with one stage more than there are active memories.
inline constexpr int CHARON_FIRST_STAGE = -1;
inline constexpr int AT_THE_BACK = -1;

/// Generates `level.columns`. `portal` is set for the floors of a spirit track.
void InitRegularLevel(Level& level, const Floor& floor, bool portal,
                      int charonSpecificState = CHARON_FIRST_STAGE);

/// An unknown name is a logged error and gives null.
MonsterPtr InstantiateMonster(std::string_view name, int charonSpecificState = CHARON_FIRST_STAGE);
MonsterPtr InstantiateMonster(const Monster& definition, int charonSpecificState);

/// Inserts `quantity` new monsters, one after another, at that row; returns them.
std::vector<MonsterPtr> AddInCol(std::string_view name, Columns& columns, int columnIndex, int quantity = 1,
                                 int rowIndex = AT_THE_BACK);

/// Whether enough floors have gone by for another memory to be offered.
bool HasEnoughBonusPoints();
/// The memories that may still be offered.
std::vector<std::string> GetEligibleBonuses();

}  // namespace Vessa::Core::FloorGeneration
