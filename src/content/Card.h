#pragma once

#include <memory>
#include <optional>
#include <string>

#include "content/EnumNames.h"

namespace Vessa::Core {

struct Monster;

/// A card: either a definition of the registry (`const Card*`) or a copy of one in play (`CardPtr`).
/// Here as in all content, an empty name means none.
struct Card {
    enum class Range {
        single,
        row,
        column,
        column2,
        all,
        damier,
        cross,
        crossBig,
        sameName,
        self,
        arrowDouble,
        arrowTriple,
        none
    };
    enum class Row { first, medium, both, all, self, none };
    enum class Type {
        attack,
        petrify,
        heal,
        shield,
        mirror,
        time,
        chest,
        sword,
        cristal,
        whip,
        amphora,
        skelet,
        ladder,
        reflect,
        anvil,
        tristesse,
        dance,
        joker,
        coin,
        move,
        poison,
        inspiration,
        breakShield,
        anvilMagic
    };
    enum class DamageType { none, weapon, magic, unstoppable, heal, poison };
    enum class KillEffect { cut, arrow, blood, burn, boulder, tsunami, bomb, stun };

    std::string name;
    Range range = Range::single;  ///< Shape of the cells it affects.
    Row row = Row::first;         ///< Where it may be played.
    Type type = Type::attack;
    int damage = 0;  ///< Base amount of its effect, whatever the type.
    DamageType damageType = DamageType::none;
    KillEffect killEffect = KillEffect::cut;
    bool sound = false;
    bool rare = false;
    bool replay = false;        ///< More cards of its family may follow in the same turn.
    bool extraTurn = false;     ///< Any card may follow.
    bool boomerang = false;     ///< Goes back into the deck once played.
    bool dontHitStuff = false;  ///< Cannot target monsters whose action is `stuff`.
    int leech = 0;              ///< Health gained for killing a demon.
    int greed = 0;              ///< Coins gained per kill.
    int steal = 0;              ///< Cards taken from the target.
    int stun = 0;               ///< Turns of stun inflicted.
    bool removeShield = false;
    bool removeArmor = false;
    int selfDamage = 0;
    bool temporary = false;
    int pack1 = 0;                               ///< Copies given by a regular chest.
    int pack2 = 0;                               ///< Copies given by a red chest.
    std::optional<std::string> tmp_monsterName;  ///< Only while loading; resolved into `monster`.
    const Monster* monster = nullptr;            ///< What a shapeshifter struck by this card becomes.
    std::string replayFamily;
    bool stunLongRangeMonsters = false;
    bool applyLeechSkill = false;
    int selfDamageScore = 0;     ///< Experience it costs to play.
    std::string changeWithSign;  ///< Under this sign the card is replaced by `changeTo`.
    std::string changeTo;
    int increaseMaxHP = 0;

    // State of a card in play.
    bool burning = false;
    bool wet = false;
    std::string reflectedCardName;
};

using CardPtr = std::shared_ptr<Card>;

EnumNames NamesOf(Card::Range);
EnumNames NamesOf(Card::Row);
EnumNames NamesOf(Card::Type);
EnumNames NamesOf(Card::DamageType);
EnumNames NamesOf(Card::KillEffect);

}  // namespace Vessa::Core
