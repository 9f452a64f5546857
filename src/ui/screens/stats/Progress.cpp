/*
 * Pairs what a profile has reached with what there is to reach, one tally for each kind of
 * progress. A null profile gives 0 found, while the maxima are worked out just the same.
 * OverallPercentage calls the six functions in turn and folds their tallies into one figure.
 */
#include "ui/screens/stats/Progress.h"

#include <cmath>

#include "content/DataManager.h"
#include "core/rules/MonsterUtil.h"
#include "flow/Game.h"

namespace Vessa::UI::Progress {
namespace {

int Count(const auto& collection) {
    return static_cast<int>(collection.size());
}

}  // namespace

Tally Cards(const Core::Profile* profile) {
    return {profile ? Count(profile->statistics.playedCardCounts) : 0, Count(Core::Content().cardsByName)};
}

Tally Monsters(const Core::Profile* profile) {
    return {profile ? Count(profile->statistics.killedMonsterCounts) : 0,
            Core::MonsterUtil::CountStatMonsterEntries()};
}

Tally Memories(const Core::Profile* profile) {
    return {profile ? Count(profile->unlockedMemories) : 0, Core::Constants::Instance->MEMORY_MOVIE_COUNT};
}

Tally Friends(const Core::Profile* profile) {
    return {profile ? Count(profile->achievementCompletedFriends) : 0, Count(Core::Content().friends)};
}

Tally Powers(const Core::Profile* profile) {
    return {profile ? Count(profile->acquiredPowers) : 0, Count(Core::Content().powersByName)};
}

Tally BestFloor(const Core::Profile* profile) {
    const Core::Chapter* chapter = Core::Game::GetChapter(Core::GameMode::Normal, Core::RunType::Tolvar);
    return {profile ? profile->statistics.bestFloor : 0,
            (chapter ? Count(chapter->defaultFloorSequence) : 0) + 1};
}

int OverallPercentage(const Core::Profile* profile) {
    float found = 0;
    int total = 0;
    // The raw counts are added before dividing, so a kind with many entries weighs more: 10 of 90
    // and 10 of 10 make 20%, not the 55% of an average.
    for (const auto category : {Cards, Friends, Memories, Monsters, Powers, BestFloor}) {
        const Tally tally = category(profile);
        found += static_cast<float>(tally.current);
        total += tally.max;
    }
    // Not capped: a best floor past its maximum can lift the result above 100.
    return static_cast<int>(std::floor(found / static_cast<float>(total) * 100));
}

}  // namespace Vessa::UI::Progress
