#pragma once

#include <string_view>

#include "content/Card.h"
#include "content/Monster.h"
#include "flow/TutorialController.h"

/// What each kind of tutorial step points at, lets through and waits for.
namespace Vessa::Core::TutorialSteps {

using Step = TutorialController::TutorialData;

/// Where the spotlight goes; without a node there is none.
struct Target {
    const Node* node = nullptr;
    Vec2 offset{0};
};

/// A sequence of assets/scenes/tutorial.xml; empty when it has none of that name.
TutorialController::Sequence Read(const char* name);

Target FindTarget(const Step& step);
/// Whether the step lets the player click on the monster's cell.
bool Accepts(const Step& step, const Monster& monster);
/// Whether a report of the step's own kind, with this data, ends it.
bool IsEndedBy(const Step& step, std::string_view actionData);
/// Whether a player who has the move can bring about what the step waits for.
bool CanBeDone(const Step& step);
/// The card of the hand at an index written in decimal; null when there is none.
CardPtr HandCard(std::string_view index);

}  // namespace Vessa::Core::TutorialSteps
