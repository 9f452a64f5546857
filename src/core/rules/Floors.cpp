/*
 * Tells which special floor the run is on, and derives a floor's column length from its action. A
 * floor's name is not enough to identify it: "21" is Tolvar's floor or Pandora's depending on the
 * run type, so the run type is tested along with the name.
 */
#include "core/rules/Floors.h"

#include "core/InPlay.h"

namespace Vessa::Core::GameUtil {
namespace {

// Without a current floor no name matches, so the floor tests built on this are false.
bool IsOnFloor(std::string_view name) {
    const Floor* floor = CurrentRun().CurrentFloor();
    return floor && floor->name == name;
}

bool LeadsToTolvar() {
    return CurrentProfile().runType == RunType::Tolvar || IsTimedRun();
}

bool IsDescent() {
    return CurrentProfile().runType == RunType::Descent;
}

}  // namespace

bool IsTolvarFloor() {
    return LeadsToTolvar() && IsOnFloor("21");
}

bool IsPandoraFloor() {
    return (LeadsToTolvar() && IsOnFloor("16")) || (IsDescent() && IsOnFloor("21"));
}

bool IsCharonFloor() {
    return IsDescent() && IsOnFloor("24");
}

bool IsMedusaFloor(const Floor& floor) {
    return floor.name == "10C";
}

int GetColumnDepth(const Floor& floor) {
    // An action of 3 gives columns of 8.
    return floor.action * 2 + 2;
}

std::vector<const Floor*> StringToFloorSequence(const Chapter& chapter,
                                                const std::vector<std::string>& floorSequence) {
    return chapter.FindFloorsByName(floorSequence);
}

}  // namespace Vessa::Core::GameUtil
