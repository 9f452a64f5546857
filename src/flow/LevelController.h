#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Level.h"
#include "engine/scene/Node.h"
#include "flow/TutorialController.h"

namespace Vessa::Core {

struct Floor;
struct Run;

/// Leads a run from floor to floor: it announces each one, has its board built, opens it for play and
/// follows its stairs, into the spirit track too.
class LevelController : public Component {
public:
    /// False from the start of a floor until its board and views are built.
    /// It starts true so that the intro can be skipped.
    bool newLevelLoaded = true;
    /// The offer to skip a floor for a video, and the message in it.
    Node* adPopup = nullptr;
    Node* levelMessage = nullptr;
    /// The skip was offered for a ladder card, which has to be spent or given back.
    bool ladder = false;

    // The floor sequence.
    /// Ends the current floor, announces `floor` and builds it behind the announcement.
    void StartNewLevel(const Floor& floor, bool portal);
    void OpenMap(bool loading);
    void CloseMap();
    /// The end of a cinematic that announces a floor.
    void OnCinematicEnd();
    /// Takes the map or the spirit-track screen away, with nothing to follow it.
    void DropAnnouncement();
    /// True from the moment a floor is left until the next one is open for play.
    bool IsBetweenFloors() const { return _betweenFloors; }
    /// A loaded run's floor is open for play again.
    void OnFloorResumed();

    // Leaving a floor. Each of these ends the floor's routines, the caller's too at its next wait.
    void UseStairs(const Monster& stairs);
    /// After the chapter's last floor, this wins the run.
    void GoToNextFloor();
    void DebugGoToFloor(const Floor& floor);
    /// Jumps to a floor by its number in the run, counted from 1.
    void GoToMaxFloor(int floor);
    /// Replaces the floors after the current one; names that do not fit any more are dropped.
    static void ApplyNewFloorSequence(const std::vector<std::string>& floorNames, Run& run);

    /// Records the companions' challenges that have just been met; true when there was one.
    bool CheckAchievements();

    // Skipping a floor for a video.
    void SpecialFloorAdPopupOpen(const std::string& currentFloor, const std::string& currentMode,
                                 const std::string& nextFloor);
    void SpecialFloorAdEnter();
    void SpecialFloorAdCancel();

    // The spirit track.
    static std::vector<const Floor*> ChooseSpiritTrackFloors(int portal);
    void OnPortalLevelCompleted(bool cristalPicked);
    void OnPortalModeRestartLevel();
    void OnPortalModeFailed();
    void OnPortalModeProgressionScreenOpen();
    void OnPortalModeProgressionScreenClose();

private:
    Routine BuildFloor(const Floor* floor, bool portal);
    /// Runs `next` as soon as the board is built. Only the first call after an announcement counts.
    void EndAnnouncement(Action next);
    Routine AfterBoardIsBuilt(Action next);
    Routine NewLevelAnimationSequence();
    void ShowRewardCards();
    /// The lesson that this floor opens with; null for none.
    const TutorialController::Sequence* FloorTutorial() const;
    bool CanLeaveFloor() const;
    void TakeStairs(std::string_view name);
    void StartSecretFloor();
    /// Moves on to the next entry of the run's floors that is set; false when there is none.
    bool StartNextSetFloor();
    void EndChapter();

    void StartSpiritTrack();
    void EnterPortal();
    void OnPortalLevelStart(const Floor& portalFloor);
    void ExitPortal();

    bool _mapDisplayedForLoading = false;
    bool _betweenFloors = false;
    bool _announcing = false;
};

}  // namespace Vessa::Core
