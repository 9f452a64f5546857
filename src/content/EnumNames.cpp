/*
 * Lists the text names of the content enums. Overloads are told apart by parameter type alone: the
 * value passed is never read, so any value of an enum fetches its whole list. In the card and
 * chapter tables a name stands at the position of its enumerator's value, so an enumerator that is
 * added or moved needs the same change here. The arrays are static, so they outlast the call that
 * returns them.
 */
#include "content/EnumNames.h"

#include "content/Card.h"
#include "content/Chapter.h"
#include "content/GameMode.h"
#include "content/Monster.h"
#include "content/Popup.h"
#include "content/Rewards.h"
#include "content/Sign.h"

namespace Vessa::Core {

// The position is the value: `self` is the tenth name and has the value 9.
EnumNames NamesOf(Card::Range) {
    static constexpr std::string_view names[] = {"single",      "row",         "column",   "column2",  "all",
                                                 "damier",      "cross",       "crossBig", "sameName", "self",
                                                 "arrowDouble", "arrowTriple", "none"};
    return names;
}

// Here `none` comes last, with the value 5, while in `DamageType` it comes first, so zero does not
// mean `none` in every enum.
EnumNames NamesOf(Card::Row) {
    static constexpr std::string_view names[] = {"first", "medium", "both", "all", "self", "none"};
    return names;
}

EnumNames NamesOf(Card::Type) {
    // The size is deduced from the list, so the compiler does not notice a forgotten name. Each
    // full line holds eight, so the lines begin at 0, 8 and 16.
    static constexpr std::string_view names[] = {
        "attack",  "petrify", "heal",    "shield", "mirror", "time",        "chest",       "sword",
        "cristal", "whip",    "amphora", "skelet", "ladder", "reflect",     "anvil",       "tristesse",
        "dance",   "joker",   "coin",    "move",   "poison", "inspiration", "breakShield", "anvilMagic"};
    return names;
}

EnumNames NamesOf(Card::DamageType) {
    // `heal` and `poison` are also card types, but stand at 4 and 5 here against 2 and 20 there,
    // so a number from one enum means something else in the other.
    static constexpr std::string_view names[] = {"none", "weapon", "magic", "unstoppable", "heal", "poison"};
    return names;
}

EnumNames NamesOf(Card::KillEffect) {
    // There is no name for the lack of an effect: a card that sets none keeps the default `cut`,
    // the first entry.
    static constexpr std::string_view names[] = {"cut",     "arrow",   "blood", "burn",
                                                 "boulder", "tsunami", "bomb",  "stun"};
    return names;
}

EnumNames NamesOf(Monster::Shield) {
    static constexpr std::string_view names[] = {"none", "weapon", "magic", "magicPlus"};
    return names;
}

EnumNames NamesOf(Monster::Family) {
    // The lines begin at positions 0, 9, 18 and 27.
    static constexpr std::string_view names[] = {
        "none", "deadBody", "coin",   "chest",  "bomb", "trap",    "amphora",  "bonus",  "diamond",
        "wall", "stairs",   "mirror", "skelet", "cat",  "bull",    "snake",    "cyclop", "eye",
        "dog",  "hound",    "knight", "mouth",  "bat",  "pig",     "sheep",    "bird",   "mouse",
        "tear", "tolvar",   "stuff",  "lion",   "bear", "hoplite", "elephant", "charon"};
    return names;
}

EnumNames NamesOf(Monster::Action) {
    // Some names begin others, as `increaseDamage` does `increaseDamageAnvil`, so only a
    // comparison of the whole name tells them apart.
    static constexpr std::string_view names[] = {"none",
                                                 "attack",
                                                 "poison",
                                                 "burnDeck",
                                                 "necromancer",
                                                 "attackKriss",
                                                 "auto",
                                                 "gaze",
                                                 "stuff",
                                                 "throwTrap",
                                                 "fire",
                                                 "water",
                                                 "transformMimic",
                                                 "transformPandora",
                                                 "throwMonster",
                                                 "protect",
                                                 "armor",
                                                 "tear",
                                                 "tolvar",
                                                 "petrify",
                                                 "silence",
                                                 "increaseDamage",
                                                 "silenceAndRemoveHand",
                                                 "increaseDamageAnvil"};
    return names;
}

EnumNames NamesOf(Monster::Range) {
    // The order is not one of distance, since `medium` follows `high`.
    static constexpr std::string_view names[] = {"none", "close", "high", "medium"};
    return names;
}

EnumNames NamesOf(Monster::Crown) {
    // The first entry is spelled `noCrown`, so `none` is not a name in this list.
    static constexpr std::string_view names[] = {"noCrown", "blueStar", "hourglass"};
    return names;
}

EnumNames NamesOf(Chapter::Mode) {
    static constexpr std::string_view names[] = {"classic", "puzzle"};
    return names;
}

EnumNames NamesOf(MiscRule::RuleType) {
    static constexpr std::string_view names[] = {"RareCardsInRegularChests", "ArrowsDealTwoDamage"};
    return names;
}

EnumNames NamesOf(Popup::Family) {
    static constexpr std::string_view names[] = {"upgrade", "show", "menu", "info"};
    return names;
}

EnumNames NamesOf(Popup::Color) {
    static constexpr std::string_view names[] = {"blue", "yellowGrey", "grey", "red"};
    return names;
}

EnumNames NamesOf(ClassicReward::Type) {
    static constexpr std::string_view names[] = {"card", "monster", "startRunWithCoin", "startRunWithStar",
                                                 "startRunWithReroll"};
    return names;
}

EnumNames NamesOf(GameMode) {
    // `GetGameModeConstants` compares a mode's name with the `mode` text of the constants, so a
    // spelling changed on one side only makes that lookup return null.
    static constexpr std::string_view names[] = {"Normal", "Easy", "Nightmare"};
    return names;
}

EnumNames NamesOf(RunType) {
    static constexpr std::string_view names[] = {"Tolvar", "Descent", "Hades", "Chronos"};
    return names;
}

}  // namespace Vessa::Core
