#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "flow/Cinematic.h"

namespace Vessa::UI {
class CinematicScreen;
}

namespace Vessa::Core {

/// The cinematics that code asks for by name. A floor's own is "Cinematic_" and its number.
namespace CinematicName {
inline constexpr const char* INTRO = "Cinematic_1";
inline constexpr const char* FIRST_FLOOR_SCENE = "Cinematic_2";
inline constexpr const char* TOLVAR_MENDED = "Cinematic_8";
inline constexpr const char* CREDITS = "Cinematic_9";
inline constexpr const char* CHAPTER_END = "Cinematic_11";
inline constexpr const char* MEMORY = "souvenir";
}  // namespace CinematicName

struct CinematicOptions {
    /// What the keys of its lines start with; by default its name and "_".
    std::string textKeyPrefix;
    /// The memory movie whose voice replaces the cinematic's own; -1 for none.
    int specialVoiceOverIndex = -1;
    bool useWhiteBackground = false;
};

/// Plays one cinematic at a time, with its lines and a skip button, and hands over to what follows it.
class CinematicController : public Component {
public:
    enum class SouvenirPlayContext { FromStatsInGame, FromStatsInTitleScreen, FromObtainedBonus };

    CinematicController();

    /// Where the pictures, the lines and the skip button are shown.
    UI::CinematicScreen& screen;

    /// These return at once. A request is dropped while another cinematic plays. A cinematic that is
    /// missing is logged, and what would have followed it follows at once.
    void PlayCinematic(const std::string& cinematicName, CinematicOptions options = {});
    void PlayCinematic(Cinematic* preloadedIntro);
    /// `memoryName` is the movie's index in decimal.
    void PlayMemory(const std::string& memoryName, SouvenirPlayContext context);

    /// Loads a cinematic, hidden; null, with a logged error, when it is missing or damaged.
    Task<Cinematic*> GetCinematic(std::string cinematicName);
    /// Null while none is on show.
    Cinematic* PlayingCinematic() const { return _playingCinematic; }

    void OnBackgroundClicked();
    void OnSkipButtonPressed();
    void EndCinematic_Internal();
    void StartEndCinematicRoutine() { EndCinematic_Internal(); }

private:
    bool IsBusy() const { return _playingCinematic || _loading.Running(); }
    void ClearStage(const std::string& cinematicName, const CinematicOptions& options);
    Routine LoadAndPlay(std::string cinematicName, CinematicOptions options);
    Routine LoadAndPlayMemory(int id);
    void Show(Cinematic* cinematic, const std::string& cinematicName, CinematicOptions options);
    Routine TextRoutine(std::vector<Cinematic::TextSequence> blocks, CinematicOptions options);
    void PlayVoiceOver(const std::string& clipName);
    Routine SkipButtonRoutine();
    void HandOver(Cinematic::Context context);
    void ReturnFromMemory();

    AudioPlayer& _voice;
    Handle<Cinematic> _playingCinematic;
    Handle<Cinematic> _souvenirCinematic;
    std::vector<std::string> _specialVoiceOvers;
    SouvenirPlayContext _souvenirPlayContext = SouvenirPlayContext::FromObtainedBonus;
    Job _loading;
    Job _textRoutine;
    Job _skipRoutine;
};

}  // namespace Vessa::Core
