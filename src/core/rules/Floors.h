#pragma once

#include <string>
#include <vector>

#include "content/Chapter.h"

/// The floors that have rules of their own.
namespace Vessa::Core::GameUtil {

bool IsTolvarFloor();
bool IsPandoraFloor();
bool IsCharonFloor();
/// Here statues stand wherever other floors have walls.
bool IsMedusaFloor(const Floor& floor);
/// The length to which columns are kept filled.
int GetColumnDepth(const Floor& floor);

/// One entry per name, null where the chapter has no such floor.
std::vector<const Floor*> StringToFloorSequence(const Chapter& chapter,
                                                const std::vector<std::string>& floorSequence);

}  // namespace Vessa::Core::GameUtil
