/*
 * Turns each kind of reward into the record a save file keeps, the sentence shown to the player
 * and the path of its icon. Power, friend and sign rewards read all this from a definition they
 * point to but do not own, so that definition must outlive the reward. A classic reward carries
 * its own data instead.
 */
#include "content/Rewards.h"

#include "content/Items.h"
#include "content/Sign.h"
#include "foundation/AssetBundleSystem.h"
#include "localization/LocalizationManager.h"

namespace Vessa::Core {

using Localization::Translate;

// Assigning a whole new record resets what is not named here, so boolData becomes false even when
// the caller reuses a record.
void ClassicReward::FillData(Record& record) const {
    record = {.type = Record::Type::classic, .name = name};
}

std::string ClassicReward::GetRewardDescription() const {
    if (type == Type::card) return Translate("Medal_card", number, Translate("Card_" + name + "_name"));
    return Translate("Medal_" + name);
}

std::string ClassicReward::GetNewGameIconPath() const {
    return GetBackgroundName() + "_menu";
}

// A card medal ignores the name. With any other type, a name such as coin gives medal_medal_coin,
// and the icon path adds _menu to that.
std::string ClassicReward::GetBackgroundName() const {
    return type == Type::card ? "medal_card" : "medal_medal_" + name;
}

void PowerReward::FillData(Record& record) const {
    record = {.type = Record::Type::power, .name = power->name, .boolData = freshlyUnlocked};
}

std::string PowerReward::GetRewardDescription() const {
    return Translate(freshlyUnlocked ? "Medal_itemUnlock" : "Medal_item", Translate("Item_" + power->name));
}

std::string PowerReward::GetNewGameIconPath() const {
    return AssetBundleSystem::GetPowerPath(power->name);
}

void FriendReward::FillData(Record& record) const {
    record = {.type = Record::Type::friend_, .name = friend_->name};
}

std::string FriendReward::GetRewardDescription() const {
    return Translate("Medal_friend", friend_->achievement.GetDescription());
}

std::string FriendReward::GetNewGameIconPath() const {
    return AssetBundleSystem::GetFriendPath(friend_->name);
}

void SignReward::FillData(Record& record) const {
    record = {.type = Record::Type::sign, .name = sign->name};
}

std::string SignReward::GetRewardDescription() const {
    return Translate("Sign_description", Translate("Sign_" + sign->name));
}

std::string SignReward::GetNewGameIconPath() const {
    return AssetBundleSystem::GetMedalIconDayPath(sign->name);
}

}  // namespace Vessa::Core
