/*
 * Turns the elements of the item content into skills, powers, friends, memories, rewards, signs,
 * hints and popups. Each conversion creates an empty record, copies attributes into it and returns
 * it, touching no shared state. Parts nested under an element, such as a sign's rules or a popup's
 * answers, go through the small helpers in the unnamed namespace. References to other items stay
 * plain names at this stage, because the item that is meant may not be converted yet.
 */
#include "content/xml/Records.h"

namespace Vessa::XML::Data {

using namespace Core;

namespace {

// A field left at 0, empty, none or false switches its condition off: Achievement::IsFailed skips
// it, and a minimum of 0 in IsCompleted is met from the start. An element therefore needs to write
// only the conditions it wants.
Achievement GetAchievement(const Element& e) {
    Achievement achievement;
    achievement.reachFloor = e.Int("reachFloor");
    achievement.killStrongerMonsters = e.Int("killStrongerMonsters");
    achievement.getCards = e.Int("getCards");
    achievement.getPowers = e.Int("getPowers");
    achievement.discoverCards = e.Int("discoverCards");
    achievement.beforeTurn = e.Int("beforeTurn");
    achievement.maxCardTypes = e.Int("maxCardTypes");
    achievement.forbiddenCardType = e.Enum<Card::DamageType>("forbiddenCardType");
    achievement.forbiddenCard = e.String("forbiddenCard");
    achievement.noMemory = e.Bool("noMemory");
    achievement.noFriend = e.Bool("noFriend");
    achievement.noLevelUp = e.Bool("noLevelUp");
    achievement.text = e.Int("text");
    return achievement;
}

ExtraMonsterRule GetExtraMonsterRule(const Element& e) {
    // A period of 1 is the fallback, so a rule may name just its monster.
    return {.monster = e.String("monster"), .period = e.IntOr("period", 1)};
}

ReplaceMonsterRule GetReplaceMonsterRule(const Element& e) {
    return {.oldMonster = e.String("oldMonster"), .newMonster = e.String("newMonster")};
}

ReplaceCardRule GetReplaceCardRule(const Element& e) {
    return {.oldCard = e.String("oldCard"), .newCard = e.String("newCard")};
}

MiscRule GetMiscRule(const Element& e) {
    return {.type = e.Enum<MiscRule::RuleType>("type")};
}

Answer GetAnswer(const Element& e) {
    return {.text = e.String("text"), .funct = e.String("funct"), .progressBar = e.Bool("progressBar")};
}

}  // namespace

// Writes into the caller's record, so that one list of conditions serves records of different
// types. The attribute names differ from the fields in two places: "Bonus" attributes fill the
// memory conditions, and "Item" attributes fill the power conditions.
void GetRunConstraints(const Element& e, RunConstraints& constraints) {
    constraints.notWithSign = e.String("notWithSign");
    constraints.onlyWithSign = e.String("onlyWithSign");
    constraints.notWithFriend = e.String("notWithFriend");
    constraints.onlyWithFriend = e.String("onlyWithFriend");
    constraints.notWithMemory = e.String("notWithBonus");
    constraints.onlyWithMemory = e.String("onlyWithBonus");
    constraints.notWithPower = e.String("notWithItem");
    constraints.onlyWithPower = e.String("onlyWithItem");
    constraints.notWithGameMode = e.String("notWithGameMode");
    constraints.onlyWithGameMode = e.String("onlyWithGameMode");
    constraints.notWithRunType = e.String("notWithRunType");
    constraints.onlyWithRunType = e.String("onlyWithRunType");
}

Skill GetSkill(const Element& e) {
    Skill skill;
    GetRunConstraints(e, skill);
    skill.name = e.String("name");
    skill.image = e.Int("img");
    skill.title = e.String("title");
    skill.max = e.Int("max");
    return skill;
}

Power GetPower(const Element& e) {
    Power power;
    GetRunConstraints(e, power);
    power.name = e.String("name");
    power.image = e.Int("img");
    power.reward = e.Int("medal");
    return power;
}

Friend GetFriend(const Element& e) {
    Friend companion;
    companion.name = e.String("name");
    companion.image = e.Int("img");
    companion.achievement = GetAchievement(e.Child("achievement"));
    companion.reward = e.Int("medal");
    return companion;
}

Memory GetMemory(const Element& e) {
    Memory memory;
    memory.name = e.String("name");
    memory.image = e.Int("img");
    memory.showInBar = e.Bool("showInBar");
    // Holds the twin's name only until LoadItemList has registered the whole set of memories. It
    // then looks up the name, stores the result in twin and clears this field.
    memory.tmp_twin_name = e.String("twin");
    return memory;
}

std::shared_ptr<const ClassicReward> GetReward(const Element& e) {
    // Filled while still mutable, then converted on return to a pointer to const, so holders of
    // the result cannot change the reward through it.
    auto reward = std::make_shared<ClassicReward>();
    reward->name = e.String("name");
    reward->image = e.Int("img");
    reward->type = e.Enum<ClassicReward::Type>("type");
    reward->number = e.Int("number");
    return reward;
}

Sign GetSign(const Element& e) {
    Sign sign;
    sign.name = e.String("name");
    sign.image = e.Int("img");
    // Each kind of rule has its own child element name and its own list, so a sign may mix kinds
    // freely, and a kind it doesn't use ends up as an empty list.
    sign.extraMonsterRules = e.Map("extraMonster", GetExtraMonsterRule);
    sign.replaceMonsterRules = e.Map("replaceMonster", GetReplaceMonsterRule);
    sign.replaceCardRules = e.Map("replaceCard", GetReplaceCardRule);
    sign.miscRules = e.Map("miscRule", GetMiscRule);
    return sign;
}

Hint GetHint(const Element& e) {
    Hint hint;
    hint.name = e.String("name");
    hint.image = e.Int("img");
    hint.floor = e.Int("floor");
    return hint;
}

Popup GetPopup(const Element& e) {
    Popup popup;
    popup.name = e.String("name");
    // Popups spell this attribute "image", where the other records here read "img".
    popup.image = e.Int("image");
    popup.family = e.Enum<Popup::Family>("family");
    popup.color = e.Enum<Popup::Color>("color");
    popup.answers = e.Map("answer", GetAnswer);
    return popup;
}

}  // namespace Vessa::XML::Data
