/*
 * Builds the offer of rewards for a run's score and applies a chosen reward to the run and the
 * profile. GetRewardTypes turns the score into slots and rerolls, and GetRewardList fills the
 * slots. As long as the profile's `basicRewardAcquired` lies within the list from
 * GetBasicRewardList, rewards come from that list in order; after that they are drawn at random
 * from pools by type. The two lists in an offer run in parallel, one holding the rewards and the
 * other the pools that belong to them.
 */
#include "flow/RewardUtil.h"

#include <algorithm>
#include <array>

#include "content/DataManager.h"
#include "core/PlayerController.h"
#include "flow/Game.h"
#include "foundation/Collections.h"

namespace Vessa::Core::RewardUtil {
namespace {

// One row of the score table. A row applies from its `score` up to the next row's, so the rows
// have to stay in rising order.
struct Tier {
    int score;
    int classicSlots;
    int powerSlots;
    int rerolls;
};

// clang-format off
constexpr std::array<Tier, 14> TIERS{{
    {0, 1, 0, 0},   {30, 2, 0, 0},  {60, 3, 0, 0},  {90, 3, 0, 1},  {120, 2, 1, 1},
    {150, 2, 1, 2}, {180, 2, 1, 3}, {210, 3, 1, 3}, {240, 3, 1, 4}, {270, 3, 1, 5},
    {300, 3, 1, 6}, {330, 3, 1, 7}, {360, 3, 1, 8}, {390, 3, 1, 9},
}};
// clang-format on

/// While the basic sequence lasts, an offer of fewer slots than this gets one more.
constexpr std::size_t FULL_OFFER = 4;
/// From this score on, every second offer has a sign.
constexpr int SCORE_FOR_SIGNS = 150;
// In the basic sequence, every so many steps bring a companion, or a power or sign.
constexpr std::size_t FRIEND_PERIOD = 3;
constexpr std::size_t POWER_PERIOD = 4;

RewardList ListClassicRewards() {
    return {Content().rewards.begin(), Content().rewards.end()};
}

bool BasicRewardsRemain(const RewardList& basicRewardList) {
    const int acquired = Game::Instance->profile->basicRewardAcquired;
    // The counter is an index into the basic list, so a negative value or one past the end means
    // that the sequence does not apply.
    return acquired >= 0 && acquired < std::ssize(basicRewardList);
}

void ApplyClassic(const ClassicReward& reward, Game& game) {
    Run& run = *game.run;
    switch (reward.type) {
        case ClassicReward::Type::card:
            for (int i = 0; i < reward.number; ++i) {
                // A card that the content does not know is left out of the deck.
                Utility::AddIfNotNull(run.deck, Content().FindCardByName(reward.name));
                game.profile->statistics.CardPlayed(reward.name);
            }
            break;
        case ClassicReward::Type::startRunWithCoin: run.coins += reward.number; break;
        case ClassicReward::Type::startRunWithStar: run.SetXP(run.XP() + reward.number); break;
        case ClassicReward::Type::startRunWithReroll:
            game.playerController->ChangeRerolls(reward.number);
            break;
        case ClassicReward::Type::monster:  // Every floor adds it when it is generated.
            break;
    }
}

}  // namespace

Slots GetRewardTypes(int xp, const RewardList& basicRewardList) {
    Tier tier = TIERS.front();
    for (const Tier& candidate : TIERS) {
        // The last row that the score reaches wins: 130 stops at the row for 120, with two classic
        // slots, one power slot and one reroll. A negative score keeps the first row.
        if (xp >= candidate.score) tier = candidate;
    }
    std::vector types(static_cast<std::size_t>(tier.classicSlots), RewardType::Classic);
    types.insert(types.end(), static_cast<std::size_t>(tier.powerSlots), RewardType::Power);

    if (BasicRewardsRemain(basicRewardList)) {
        // For a score of 130 this turns three slots into four.
        if (types.size() < FULL_OFFER) types.push_back(RewardType::Classic);
    } else if (Random::Range(0, SCORE_FOR_SIGNS) < xp && Random::Range(0, 10) >= 5) {
        types.push_back(RewardType::Sign);
    }
    Utility::Shuffle(types);
    return {std::move(types), tier.rerolls};
}

RewardList ListPowerRewards(bool basic) {
    RewardList list;
    for (const Power& power : Content().powersByName) {
        // The basic list takes only powers with a positive `reward`; the ordinary pool takes them
        // all.
        if (!basic || power.reward > 0) list.push_back(std::make_shared<PowerReward>(power, basic));
    }
    return list;
}

RewardList ListBasicFriendRewards() {
    RewardList list;
    for (const Friend& companion : Content().friends) {
        if (companion.reward > 0) list.push_back(std::make_shared<FriendReward>(companion));
    }
    return list;
}

RewardList ListSignRewards() {
    RewardList list;
    for (const Sign& sign : Content().signsByName) list.push_back(std::make_shared<SignReward>(sign));
    return list;
}

// Lays out the fixed order of early rewards without any chance, because the profile remembers only
// a position in it. Steps 0 to 2 give classics, 3 a companion, 4 a power, 5 a classic, 6 a
// companion. At step 12 both are due and the companion goes first, so the power waits until 16.
RewardList GetBasicRewardList() {
    const RewardList powers = ListPowerRewards(true);
    const RewardList friends = ListBasicFriendRewards();
    const RewardList signs = ListSignRewards();
    const RewardList classics = ListClassicRewards();
    // With 5 powers, 4 companions and 3 signs this makes 28 steps.
    const std::size_t steps = (powers.size() + friends.size() + signs.size()) * 2 + 4;

    RewardList list;
    auto nextPower = powers.begin();
    auto nextFriend = friends.begin();
    std::size_t signsGiven = 0;
    std::size_t classicsGiven = 0;
    for (std::size_t step = 0; step < steps; ++step) {
        const bool friendDue = step != 0 && step % FRIEND_PERIOD == 0;
        const bool powerDue = step != 0 && step % POWER_PERIOD == 0;
        if (friendDue && nextFriend != friends.end()) {
            list.push_back(*nextFriend++);
        } else if (powerDue && nextPower != powers.end()) {
            list.push_back(*nextPower++);
        } else {
            // Reached on a power step only when the powers have run out. A sign is then added
            // along with the classic, so the list can be longer than the number of steps. Signs
            // and classics start again from the front when used up.
            if (powerDue && !signs.empty()) list.push_back(signs[signsGiven++ % signs.size()]);
            if (!classics.empty()) list.push_back(classics[classicsGiven++ % classics.size()]);
        }
    }
    return list;
}

Offer GetRewardList(int xp) {
    const RewardList basic = GetBasicRewardList();
    const Slots slots = GetRewardTypes(xp, basic);
    // By `RewardType`.
    const std::array pools{std::make_shared<RewardList>(ListClassicRewards()),
                           std::make_shared<RewardList>(ListPowerRewards(false)),
                           std::make_shared<RewardList>(ListSignRewards())};

    Offer offer;
    offer.rerolls = slots.rerolls;
    for (const RewardType type : slots.types) {
        // Tested for every slot, since the sequence can end inside an offer: with two basic
        // rewards left and four slots, the last two are drawn from the pools. While it lasts, the
        // slot's type is ignored and only the number of slots counts.
        if (!BasicRewardsRemain(basic)) {
            AddReward(offer, pools[static_cast<std::size_t>(type)]);
            continue;
        }
        const RewardPtr& reward =
            basic[static_cast<std::size_t>(Game::Instance->profile->basicRewardAcquired++)];
        const bool classic = dynamic_cast<const ClassicReward*>(reward.get()) != nullptr;
        offer.selectedRewardList.push_back(reward);
        // A basic classic gets a full pool of its own. The other kinds get null, which keeps both
        // lists the same length.
        offer.rewardLists.push_back(classic ? std::make_shared<RewardList>(ListClassicRewards()) : nullptr);
    }
    return offer;
}

// Takes the reward out of the pool, so slots that share a pool cannot show the same entry twice.
// The pool must not be empty.
RewardPtr Draw(RewardList& pool) {
    const auto drawn = pool.begin() + Random::Range(0, static_cast<int>(pool.size()));
    RewardPtr reward = std::move(*drawn);
    pool.erase(drawn);
    return reward;
}

void AddReward(Offer& offer, const RewardPool& pool) {
    // An empty pool drops the slot altogether, so the offer can be shorter than the slots asked
    // for.
    if (pool->empty()) return;
    offer.rewardLists.push_back(pool);
    offer.selectedRewardList.push_back(Draw(*pool));
}

void Apply(const IReward& reward) {
    Game& game = *Game::Instance;
    if (const auto* classic = dynamic_cast<const ClassicReward*>(&reward)) {
        ApplyClassic(*classic, game);
    } else if (const auto* power = dynamic_cast<const PowerReward*>(&reward)) {
        game.playerController->AddActivePower(power->power->name);
        // The power works in the current run at once, and the profile keeps it as unlocked.
        game.profile->unlockedPowers.push_back(power->power->name);
    } else if (const auto* sign = dynamic_cast<const SignReward*>(&reward)) {
        game.profile->sign = sign->sign;
    }
}

}  // namespace Vessa::Core::RewardUtil
