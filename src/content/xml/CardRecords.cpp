/*
 * Builds cards, starting decks and chest offers from the attributes of their XML elements. Each
 * function fills a fresh object and returns it by value; a value that does not parse throws a
 * ContentError from the element's reader. Nothing is looked up here: the other cards and monsters
 * that a card refers to stay names.
 */
#include "content/xml/Records.h"

namespace Vessa::XML::Data {

using namespace Core;

Card GetCard(const Element& e) {
    Card card;
    card.name = e.String("name");
    card.range = e.Enum<Card::Range>("range");
    card.row = e.Enum<Card::Row>("row");
    card.type = e.Enum<Card::Type>("type");
    card.damage = e.Int("damage");
    card.damageType = e.Enum<Card::DamageType>("damageType");
    card.killEffect = e.Enum<Card::KillEffect>("killEffect");
    card.sound = e.Bool("sound");
    card.rare = e.Bool("rare");
    card.replay = e.Bool("replay");
    card.extraTurn = e.Bool("extraTurn");
    // The attribute is spelled boomrang, unlike the field. Asking for the field's spelling would
    // read false without an error, because an absent attribute is not a fault.
    card.boomerang = e.Bool("boomrang");
    card.dontHitStuff = e.Bool("dontHitStuff");
    card.leech = e.Int("leech");
    card.greed = e.Int("greed");
    card.steal = e.Int("steal");
    card.stun = e.Int("stun");
    card.removeShield = e.Bool("removeShield");
    card.removeArmor = e.Bool("removeArmor");
    card.selfDamage = e.Int("selfDamage");
    card.temporary = e.Bool("temporary");
    card.pack1 = e.Int("P1");
    card.pack2 = e.Int("P2");
    card.replayFamily = e.String("replayFamily");
    card.stunLongRangeMonsters = e.Bool("stunLongRangeMonsters");
    card.applyLeechSkill = e.Bool("applyLeechSkill");
    card.selfDamageScore = e.Int("selfDamageScore");
    card.changeWithSign = e.String("changeWithSign");
    card.changeTo = e.String("changeTo");
    card.increaseMaxHP = e.Int("increaseMaxHP");
    // When the attribute is absent, the test leaves tmp_monsterName as a new Card has it, whereas
    // String would assign an empty name.
    if (e.Has("monster")) card.tmp_monsterName = e.String("monster");
    return card;
}

Deck GetDeck(const Element& e) {
    Deck deck;
    GetRunConstraints(e, deck);
    deck.name = e.String("name");
    deck.start = e.Int("start");
    return deck;
}

ChestPack GetChestPack(const Element& e) {
    ChestPack pack;
    GetRunConstraints(e, pack);
    pack.name = e.String("name");
    pack.shop = e.Int("shop");
    pack.floor = e.Int("floor");
    pack.tuto = e.Int("tuto");
    return pack;
}

}  // namespace Vessa::XML::Data
