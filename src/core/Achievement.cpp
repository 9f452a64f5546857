/*
 * Judges a friend's achievement against the current run and profile, with separate tests for
 * having failed and for having met the goals.
 */
#include "content/Achievement.h"

#include "core/InPlay.h"
#include "foundation/Collections.h"

namespace Vessa::Core {

bool Achievement::IsFailed() const {
    const Run& run = CurrentRun();
    const Profile& profile = CurrentProfile();
    // Reaching the limit already fails: with beforeTurn 50, turn 49 passes and turn 50 does not.
    return (beforeTurn != 0 && run.wholeRunTurnNumber >= beforeTurn) ||
           (maxCardTypes != 0 && std::ssize(run.playedCardNames) > maxCardTypes) ||
           (forbiddenCardType != Card::DamageType::none &&
            Utility::Contains(run.playedCardTypes, forbiddenCardType)) ||
           (!forbiddenCard.empty() && Utility::Contains(run.playedCardNames, forbiddenCard)) ||
           (noMemory && !profile.ActiveMemories().empty()) ||
           (noFriend && !profile.ActiveFriends().empty()) || (noLevelUp && run.SkillLevel() > 0);
}

bool Achievement::IsCompleted() const {
    const Run& run = CurrentRun();
    // The floor index starts at 0, so reachFloor 5 is met at index 4. Portal runs never complete
    // an achievement.
    return !run.portalMode && run.currentFloorIndex + 1 >= reachFloor &&
           run.strongerMonstersKilled >= killStrongerMonsters &&
           std::ssize(run.deck) + std::ssize(run.hand) >= getCards &&
           std::ssize(run.ActivePowers()) >= getPowers &&
           std::ssize(CurrentProfile().statistics.playedCardCounts) >= discoverCards;
}

}  // namespace Vessa::Core
