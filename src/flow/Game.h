#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Level.h"
#include "core/Profile.h"
#include "core/Run.h"
#include "engine/scene/Node.h"

namespace Vessa::Audio {
class AudioController;
}

namespace Vessa::Core {

class Cinematic;
class CinematicController;
class LevelController;
class PlayerCardsController;
class PlayerController;
class TurnController;
class TutorialController;

/// The hub of the game scene: it owns the current profile, run and board, and holds the controllers.
class Game : public Component {
public:
    static constexpr int NO_PROFILE = -1;

    static inline Game* Instance = nullptr;

    Game();
    ~Game() override;

    // Each is null while there is none.
    std::unique_ptr<Profile> profile;
    std::unique_ptr<Run> run;
    std::unique_ptr<Level> level;

    PlayerController* playerController = nullptr;
    PlayerCardsController* playerCardsController = nullptr;
    TurnController* turnController = nullptr;
    LevelController* levelController = nullptr;
    Audio::AudioController* audioController = nullptr;
    CinematicController* cinematicController = nullptr;
    TutorialController* tutorialController = nullptr;
    Node* titleScreen = nullptr;

    int currentProfileIndex = NO_PROFILE;

    /// Everything that the current floor has started.
    Scope floorScope;

    /// Starts a task that ends with the floor.
    template <class T>
    Job StartOnFloor(Task<T> task) {
        return StartTask(std::move(task), &floorScope);
    }
    /// Ends the floor's routines, its tutorial and its looping sounds, and closes the input gate.
    void EndFloor();

    // Profiles. A slot is the save named by its index.
    int CurrentProfileIndex() const { return currentProfileIndex; }
    bool FirstProfileLoaded() const { return _firstProfileLoaded; }
    /// Loads the slot that was current when the game last ran, if it still has a save.
    void LoadSave();
    /// For each slot, whether it has a save.
    std::vector<bool> ProfilesExist() const;
    /// The first slot without a save; -1 when all have one.
    int GetAvailableProfileSlot() const;
    /// Saves the loaded profile and starts a clean one, which is not written until the next save.
    void CreateProfile(int profileIndex);
    /// Saves the loaded profile first; -1 means slot 0. A slot that cannot be read is logged, changes
    /// nothing and gives false.
    bool LoadProfile(int profileIndex);
    void ReloadProfile();
    void UnloadCurrentProfile();
    void DeleteProfile(int profileIndex);
    /// Does nothing without a profile, or once the run has ended and until its rewards are taken.
    void SaveCurrentProfile();
    void UpdateStatsPlayTime();
    int GetSurviveToDeath();
    /// The name of the save that is written at the start of each floor.
    std::string LevelBeginSaveName() const;

    // Runs.
    /// Plays the intro, which leads to the title screen; without one the title screen opens at once.
    void LaunchGame(Cinematic* preloadedCine);
    /// Null when the content has no such chapter.
    static const Chapter* GetChapter(GameMode gameMode, RunType runType);
    /// Starts a run of the current profile; it returns at once.
    void StartNewGame();
    /// From here on the run takes no more turns, input, game-over tests or saves.
    void MarkRunEnded() { _runEnded = true; }
    /// True from the moment a run is won or lost until another is started or loaded, or it is dropped.
    bool RunEnded() const { return _runEnded && run; }
    /// Makes the run in `run` a live one again, after it was replaced by a loaded one.
    void MarkRunResumed() { _runEnded = false; }
    void GameCompleted();
    void QuitGame();

    void OnStart() override;
    void OnQuit() override;

private:
    Routine NewGameSequence();
    void SelectSlot(int profileIndex);
    void RestartPlayTime();
    void SavaSurviveToDeath();

    double _startPlayTime = 0;
    float _loadedPlayTime = 0;
    bool _firstProfileLoaded = false;
    bool _runEnded = false;
};

}  // namespace Vessa::Core
