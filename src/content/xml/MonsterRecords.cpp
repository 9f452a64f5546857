/*
 * Builds a monster definition from one element, copying its attributes and deriving the shield's
 * hit count from the shield kind. Links to other monsters, such as the one it transforms into, are
 * kept as names and not looked up here.
 */
#include "content/xml/Records.h"

namespace Vessa::XML::Data {

using namespace Core;

namespace {

// The hits given to a shield of whatever kind, since the content states only the kind and not a
// strength.
constexpr int SHIELD_HITS = 3;

}  // namespace

Monster GetMonster(const Element& e) {
    Monster monster;
    monster.name = e.String("name");
    monster.img = e.Int("img");
    monster.value = e.Int("value");
    monster.life = e.Int("life");
    monster.shield = e.Enum<Monster::Shield>("shield");
    monster.family = e.Enum<Monster::Family>("family");
    monster.action = e.Enum<Monster::Action>("action");
    monster.range = e.Enum<Monster::Range>("range");
    monster.damage = e.Int("damage");
    monster.steal = e.String("steal");
    monster.notInFront = e.Bool("notInFront");
    monster.jump = e.Bool("jump");
    monster.attackDelay = e.Int("attackDelay");
    // Falls back to 1, so ordinary monsters need not write the attribute.
    monster.attackPerTurn = e.IntOr("attackPerTurn", 1);
    monster.king = e.Int("king");
    monster.boss = e.Bool("boss");
    monster.demon = e.Bool("demon");
    monster.variantOf = e.String("variantOf");
    monster.cannotBeTargeted = e.Bool("cannotBeTargeted");
    monster.weaponImage = e.Int("weaponImg");
    monster.specialRenderer = e.String("renderer");
    monster.transformsInto = e.String("transformsInto");
    monster.stats = e.Bool("stats");
    monster.changeWithSign = e.String("changeWithSign");
    monster.changeTo = e.String("changeTo");
    monster.specialXPGain = e.Int("specialXPGain");
    monster.thrownTrapName = e.String("thrownTrapName");
    monster.metamorph = e.Bool("metamorph");
    monster.breakShield = e.Bool("breakShield");
    monster.changeXPOnCardPlayed = e.Int("changeXPOnCardPlayed");
    monster.specificState = e.Int("specificState");
    monster.attackSound = e.String("attackSound");
    monster.deathSound = e.String("deathSound");
    monster.kingSound = e.String("kingSound");
    // Derived, not read from the element, and so it must come after shield is set. A monster whose
    // shield is none gets 0, and one with another kind gets 3.
    monster.shieldLife = monster.shield == Monster::Shield::none ? 0 : SHIELD_HITS;
    return monster;
}

}  // namespace Vessa::XML::Data
