#pragma once

#include <memory>
#include <string>

#include "content/EnumNames.h"

namespace Vessa::Core {

struct Friend;
struct Power;
struct Sign;

/// A medal offered at the end of a run.
class IReward {
public:
    /// What a save file keeps of a reward.
    struct Record {
        enum class Type { classic, friend_, power, sign };

        Type type = Type::classic;
        std::string name;
        bool boolData = false;
    };

    virtual ~IReward() = default;
    virtual void FillData(Record& record) const = 0;
    virtual std::string GetRewardDescription() const = 0;
    /// Address of its icon on the new-game screen.
    virtual std::string GetNewGameIconPath() const = 0;
};

using RewardPtr = std::shared_ptr<const IReward>;

/// A head start for the next run: cards, a monster on every floor, coins, stars or rerolls.
struct ClassicReward final : IReward {
    enum class Type { card, monster, startRunWithCoin, startRunWithStar, startRunWithReroll };

    void FillData(Record& record) const override;
    std::string GetRewardDescription() const override;
    std::string GetNewGameIconPath() const override;
    std::string GetBackgroundName() const;

    std::string name;
    int image = 0;
    Type type = Type::card;
    int number = 0;
};

/// A power that the next run starts with.
struct PowerReward final : IReward {
    PowerReward(const Power& granted, bool fresh) : power(&granted), freshlyUnlocked(fresh) {}

    void FillData(Record& record) const override;
    std::string GetRewardDescription() const override;
    std::string GetNewGameIconPath() const override;

    const Power* power;
    bool freshlyUnlocked;
};

/// Unlocks a companion.
struct FriendReward final : IReward {
    explicit FriendReward(const Friend& unlocked) : friend_(&unlocked) {}

    void FillData(Record& record) const override;
    std::string GetRewardDescription() const override;
    std::string GetNewGameIconPath() const override;

    const Friend* friend_;
};

/// Puts the profile under a sign.
struct SignReward final : IReward {
    explicit SignReward(const Sign& granted) : sign(&granted) {}

    void FillData(Record& record) const override;
    std::string GetRewardDescription() const override;
    std::string GetNewGameIconPath() const override;

    const Sign* sign;
};

EnumNames NamesOf(ClassicReward::Type);

}  // namespace Vessa::Core
