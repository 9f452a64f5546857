/*
 * Answers questions about the run and sends writes to its restricted fields through one guard. The
 * setters differ only in the field and label they hand to SetOutsidePortal, which tests portalMode
 * at each call; the reads make the same test themselves.
 */
#include "core/Run.h"

#include <numeric>

#include "engine/core/Log.h"
#include "foundation/Collections.h"

namespace Vessa::Core {

int Run::GetSkillLevel(int i) const {
    return portalMode ? 0 : skillLevels.at(i);
}

int Run::SkillLevel() const {
    return portalMode ? 0 : std::accumulate(skillLevels.begin(), skillLevels.end(), 0);
}

const std::vector<std::string>& Run::ActivePowers() const {
    // The result is a reference, so the empty list must be static: a local one would be gone
    // before the caller read it.
    static const std::vector<std::string> none;
    return portalMode ? none : activePowers;
}

void Run::SetXP(int value) {
    SetOutsidePortal(xp, value, "run.xp");
}

void Run::SetHourglassCount(int value) {
    SetOutsidePortal(hourglassCount, value, "run.hourglassCount");
}

void Run::SetMirror(int value) {
    SetOutsidePortal(mirror, value, "run.mirror");
}

void Run::SetStunned(int value) {
    SetOutsidePortal(stunned, value, "run.stunned");
}

void Run::SetSilenced(int value) {
    SetOutsidePortal(silenced, value, "run.silenced");
}

void Run::SetRerolls(int value) {
    SetOutsidePortal(rerolls, value, "run.rerolls");
}

void Run::SetTrickCounter(int value) {
    SetOutsidePortal(trickCounter, value, "run.trickCounter");
}

void Run::SetSkillLevel(int i, int value) {
    // The element is looked up before the guard runs, so a bad index throws even in portal mode,
    // where GetSkillLevel returns 0 without using it.
    SetOutsidePortal(skillLevels.at(i), value, "skill level");
}

const Floor* Run::CurrentFloor() const {
    // An index of -1 or past the last portal floor falls through to the secret or regular floor.
    if (portalMode && portalCurrentFloorIndex >= 0 && portalCurrentFloorIndex < std::ssize(portalFloors)) {
        return portalFloors[portalCurrentFloorIndex];
    }
    if (currentSecretLevel) return currentSecretLevel;
    return currentFloorIndex < std::ssize(floors) ? floors.at(currentFloorIndex) : nullptr;
}

bool Run::AllCristalsPicked() const {
    return !Utility::Contains(cristalPicked, false);
}

void Run::SetOutsidePortal(int& field, int value, const char* what) {
    if (portalMode) {
        Log::Error("Tried to modify {} while in portal mode", what);
        return;
    }
    field = value;
}

}  // namespace Vessa::Core
