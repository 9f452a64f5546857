#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace Vessa::Core {

struct Card;
struct Run;

/// Plays scripted lessons over a real floor. Each step shows a message and waits for one action of
/// the player, who meanwhile can touch only what that action needs.
class TutorialController : public Component {
public:
    /// The kinds of step, and of the actions that are reported.
    enum class StateType {
        MESSAGE_AND_BUTTON,
        SELECT_CARD,
        PLAY_CARD,
        MONSTER_TURN_START,
        NEW_TURN,
        HAND_UPDATE_AFTER_PLAY_CARD,
        CLICK_STAIRS,
        PICK_UP_ALL_CRISTALS,
        OPEN_CHEST,
        CLOSE_BAG_POPUP,
        CLOSE_SKILL_POPUP,
        CLOSE_HEALTH_POPUP,
        LEVEL_CREATED
    };

    struct TutorialData {
        /// Values of `pauseAfterFadeout`: the next message replaces this one, or is not shown at all.
        static constexpr float KEEP_PANEL = -1;
        static constexpr float SILENT_NEXT_STEP = 0;

        std::string textKey;
        float maskSize = 0;
        StateType stateType = StateType::MESSAGE_AND_BUTTON;
        std::string stateData;  ///< A hand index, or a cell as "column;row".
        float pauseAfterFadeout = 0.5f;
        bool showOverlay = true;
        Vec2 additionalPosDelta{0};
        bool hideHealthWave = false;
    };
    using Sequence = std::vector<TutorialData>;

    /// Reads the sequences from assets/scenes/tutorial.xml.
    TutorialController();

    Node* howToPlayObject = nullptr;
    Sequence defaultTutorialSequence;
    Sequence spiritTrackTutoSequence;
    Sequence spiritTrackRewardSequence;
    Sequence spiritTrackRewardAllCoinSequence;

    bool IsActive() const { return _currentSequenceIndex != -1; }
    /// The step that waits for the player; null without a tutorial and in the pause between two steps.
    const TutorialData* CurrentStep() const;

    void StartSequence(Sequence sequence);
    /// The how-to-play button: deals the lesson's hand and starts the default sequence.
    void StartTutorial();
    /// Whether the run still holds the cards that the default sequence plays.
    static bool CanPlayTutorial(const Run& run);
    void ContinueTutorial();
    void CloseTutorial();
    /// Drops the tutorial without opening the input gate.
    void Abort();

    /// Reports what the player did. `SELECT_CARD` gives the hand index, and nothing for a deselection.
    void OnAction(StateType type, std::string_view actionData = {});
    void ValidateCurrentStep();
    void ValidateCurrentStepNextFrame();
    /// A floor is being left. The tutorial ends with it, unless its next step waits for the next floor.
    void OnFloorEnded();

    // All true while no tutorial runs.
    bool CanInteractWithBoardCell(int i, int j) const;
    bool CanInteractWithCardRenderer(const Card& card) const;
    bool CanInteractWithDeckRenderer() const { return Allows(StateType::CLOSE_BAG_POPUP); }
    bool CanInteractWithHealthBar() const { return Allows(StateType::CLOSE_HEALTH_POPUP); }
    bool CanInteractWithXPCounter() const { return Allows(StateType::CLOSE_SKILL_POPUP); }
    bool CanInteractWithFriendRenderer() const { return !IsActive(); }

    void Update() override;

private:
    bool Allows(StateType type) const;
    void ApplyTutorialData(const TutorialData& step);
    Routine NextStep();
    void GetPastImpossibleStep();

    Sequence _currentSequence;
    int _currentSequenceIndex = -1;
    bool _betweenSteps = false;
    bool _stepShown = false;
    Handle<const Node> _target;
    /// For how long the player has had the move without being able to do the step.
    float _impossibleFor = 0;
    Job _nextStep;
};

}  // namespace Vessa::Core
