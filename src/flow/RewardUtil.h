#pragma once

#include <memory>
#include <vector>

#include "content/Rewards.h"

/// The medals that a score earns at the end of a run, and what they do at the start of the next.
namespace Vessa::Core::RewardUtil {

enum class RewardType { Classic, Power, Sign };

using RewardList = std::vector<RewardPtr>;
/// What a slot can be rerolled into. The slots of one kind share it; null when there is none.
using RewardPool = std::shared_ptr<RewardList>;

struct Slots {
    std::vector<RewardType> types;
    int rerolls = 0;
};

struct Offer {
    RewardList selectedRewardList;
    std::vector<RewardPool> rewardLists;  ///< One for each selected reward.
    int rerolls = 0;
};

/// The offer for a score. It moves the profile on in the basic sequence.
Offer GetRewardList(int xp);
Slots GetRewardTypes(int xp, const RewardList& basicRewardList);
/// The fixed order in which every new profile meets the companions, powers and signs.
RewardList GetBasicRewardList();
RewardList ListPowerRewards(bool basic);
RewardList ListBasicFriendRewards();
RewardList ListSignRewards();
/// Takes a random reward out of a pool that is not empty.
RewardPtr Draw(RewardList& pool);
/// Moves a random reward of the pool into a new slot; an empty pool adds none.
void AddReward(Offer& offer, const RewardPool& pool);

/// Gives the current run what the reward promises.
void Apply(const IReward& reward);

}  // namespace Vessa::Core::RewardUtil
