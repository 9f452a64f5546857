/*
 * Converts the elements of the content files into constants, cards, decks, chest packs, monsters,
 * items, chapters and floors. Most conversions depend on their element alone and leave references
 * as names for the loaders to resolve. GetFloor is the exception: it takes the constants for its
 * default size and looks up cards and monsters in the database, so those must be loaded before it
 * runs. Values that break a rule are reported through the element's Fail, together with the
 * attribute at fault.
 */
#include "content/xml/Records.h"

#include <stdexcept>

#include "foundation/Text.h"

namespace Vessa::XML::Data {

using namespace Core;

namespace {

// Applied by GetMonster to each shield kind except none.
constexpr int SHIELD_HITS = 3;
// The fallback for a floor's action. It is fixed here, whereas the fallback for a floor's size
// comes from the loaded constants.
constexpr int DEFAULT_ACTING_ROWS = 3;

/// For the numbers where 0, written or left out, asks for a default.
int IntOr(const Element& e, const char* attribute, int fallback) {
    const int value = e.Int(attribute);
    // Only 0 is replaced. With a fallback of 3, a written 5 stays 5 and 0 becomes 3, but -2 stays
    // -2, which is why GetFloor tests for negative results after calling this.
    return value != 0 ? value : fallback;
}

std::vector<std::string> GetNames(const Element& wrapper) {
    // Each name is the text of its own child element, so unlike the comma-separated attributes
    // read by GetNameList, a name here may contain a comma.
    return wrapper.Map("name", [](const Element& e) { return e.Text(); });
}

GameModeConstants GetGameModeConstants(const Element& e) {
    GameModeConstants mode;
    mode.mode = e.String("mode");
    mode.initialHealth = e.Int("initialHealth");
    mode.damageReduction = e.Float("damageReduction");
    mode.extraChests = e.Bool("extraChests");
    mode.lessChests = e.Bool("lessChests");
    mode.bossLifeModifier = e.Int("bossLifeModifier");
    mode.dogLifeModifier = e.Int("dogLifeModifier");
    mode.hydraRegeneration = e.Int("hydraRegeneration");
    mode.hydraDamageModifier = e.Int("hydraDamageModifier");
    mode.throwMonsterCristalIndex = e.Int("throwMonsterCristalIndex");
    mode.throwMonsterChestIndex = e.Int("throwMonsterChestIndex");
    mode.pandoraThrownMonsters = e.String("pandoraThrownMonsters");
    mode.birdThrownMonsters = e.String("birdThrownMonsters");
    mode.curseMonsterHideAfterAttack = e.Bool("curseMonsterHideAfterAttack");
    mode.requiredBonusPoints = e.String("requiredBonusPoints");
    mode.eligibleBonuses = e.String("eligibleBonuses");
    // The call is made only for its parsing, and its result is dropped. The field keeps the raw
    // text, so without this trial a malformed list would go unnoticed until something asked for
    // the points. It has to follow the assignment of requiredBonusPoints, which is the text being
    // parsed.
    try {
        mode.RequiredBonusPoints();
    } catch (const std::invalid_argument&) {
        // Turns the parser's general exception into a content fault that names the attribute, so
        // that whoever edits the file can find it.
        e.Fail("requiredBonusPoints", "is not a list of whole numbers");
    }
    return mode;
}

// Fills the conditions through a reference, leaving the rest of the record to the caller. Nothing
// checks that the named signs, friends or modes exist. The memory and power fields are read from
// attributes that say "Bonus" and "Item", so a search for a field name will not lead to those
// attributes.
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

// Zero, empty, none and false mean that a condition is not set, which is how Achievement::IsFailed
// reads them. For the minimums that IsCompleted compares, 0 is simply a target already reached.
// Changing a default here would therefore add a condition to friends that never asked for one.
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
    // A period that is left out or written as 0 becomes 1, so the stored period is never 0.
    return {.monster = e.String("monster"), .period = IntOr(e, "period", 1)};
}

ReplaceMonsterRule GetReplaceMonsterRule(const Element& e) {
    // Both monsters stay names. Neither is checked against the monster table at this point.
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

/// The pieces of a list of names. An attribute that is present but empty is one empty name.
std::vector<std::string> GetNameList(const Element& e, const char* attribute) {
    // The presence test separates two cases that read alike as text: a missing attribute gives no
    // names, so the caller's loop does nothing, while an empty one still sends a single empty name
    // to the lookup. The text "a,b" gives two names.
    return e.Has(attribute) ? Utility::Split(e.String(attribute), ',') : std::vector<std::string>{};
}

// Reads the "m" children directly under `parent`, which is either a floor or one of its "mChoice"
// elements. `columnCount` is the floor's size and serves only to check locked columns.
std::vector<Floor::MonsterRef> GetMonsterRefList(const Element& parent, int columnCount,
                                                 const Database& database) {
    return parent.Map("m", [&](const Element& e) {
        Floor::MonsterRef ref;
        // One reference may list several monsters, separated by commas. The lookup happens now, so
        // the monsters must already be registered.
        for (const std::string& name : GetNameList(e, "name"))
            ref.monsters.push_back(database.FindMonsterByName(name));
        // Since 0 turns into 1, an entry cannot be disabled by writing a number of 0.
        ref.quantity = IntOr(e, "number", 1);
        ref.locked = e.Bool("lock");
        ref.column = e.Int("column");
        ref.onlyWithBonus = e.String("onlyWithBonus");
        // Only a locked reference has its column checked; for the others any value is let through.
        // Columns count from 0, so on a floor of size 5 the values 0 to 4 pass, while 5 and -1 are
        // faults.
        if (ref.locked && (ref.column < 0 || ref.column >= columnCount))
            e.Fail("column", "is not a column of the floor");
        return ref;
    });
}

}  // namespace

// Takes the root of the constants file: plain numbers are its attributes, while the name lists and
// the game modes sit in child elements. No fallback is applied, so a number left out arrives as 0.
// GetFloor later uses DEFAULT_SIZE from this result, which is why the constants have to be loaded
// before the floors.
Constants GetConstants(const Element& e) {
    Constants constants;
    constants.SMALL_CROSS_SIZE = e.Int("SMALL_CROSS_SIZE");
    constants.BIG_CROSS_SIZE = e.Int("BIG_CROSS_SIZE");
    constants.BASE_HAND_LIMIT = e.Int("BASE_HAND_LIMIT");
    constants.INITIAL_HEALTH_EASY = e.Int("INITIAL_HEALTH_EASY");
    constants.INITIAL_HEALTH_NORMAL = e.Int("INITIAL_HEALTH_NORMAL");
    constants.INITIAL_HEALTH_NIGHTMARE = e.Int("INITIAL_HEALTH_NIGHTMARE");
    constants.DEFAULT_BURNING_DAMAGE = e.Int("DEFAULT_BURNING_DAMAGE");
    constants.KILLED_MONSTERS_COUNT_FOR_COMBO = e.Int("KILLED_MONSTERS_COUNT_FOR_COMBO");
    constants.MONSTER_JUMP_FREQUENCY = e.Int("MONSTER_JUMP_FREQUENCY");
    constants.DAMAGE_MINIMUM_TO_PLAY_OUCH_SOUND = e.Int("DAMAGE_MINIMUM_TO_PLAY_OUCH_SOUND");
    constants.BASE_SKILL_XP_NEEDED = e.Int("BASE_SKILL_XP_NEEDED");
    constants.PER_LEVEl_SKILL_XP_NEEDED = e.Int("PER_LEVEl_SKILL_XP_NEEDED");
    constants.COIN_XP_NEEDED = e.Int("COIN_XP_NEEDED");
    constants.BASE_TRICK_COUNTER = e.Int("BASE_TRICK_COUNTER");
    constants.TRICK_COUNTER_REDUCTION_PER_LEVEL = e.Int("TRICK_COUNTER_REDUCTION_PER_LEVEL");
    constants.DEFAULT_SIZE = e.Int("DEFAULT_SIZE");
    constants.DAMAGED_CHEST_PACKS_COUNT = e.Int("DAMAGED_CHEST_PACKS_COUNT");
    constants.CHEST_PACKS_COUNT = e.Int("CHEST_PACKS_COUNT");
    constants.SKILL_MAX_LEVEL = e.Int("SKILL_MAX_LEVEL");
    constants.STRONGER_MONSTER_ATTACK_FACTOR = e.Int("STRONGER_MONSTER_ATTACK_FACTOR");
    constants.COIN_AXE_PERIOD = e.Int("COIN_AXE_PERIOD");
    constants.AUTOPOTION_HP_VALUE = e.Int("AUTOPOTION_HP_VALUE");
    constants.BURNING_DAMAGE_WITH_ARMOR_WATER = e.Int("BURNING_DAMAGE_WITH_ARMOR_WATER");
    constants.BOMB_SELF_DAMAGE_WITH_ARMOR_WATER = e.Int("BOMB_SELF_DAMAGE_WITH_ARMOR_WATER");
    constants.MEMORY_MOVIE_COUNT = e.Int("MEMORY_MOVIE_COUNT");
    constants.PROFILE_COUNT = e.Int("PROFILE_COUNT");
    constants.POWER_CHOICE_COUNT = e.Int("POWER_CHOICE_COUNT");
    constants.SKILL_CHOICE_COUNT = e.Int("SKILL_CHOICE_COUNT");
    constants.MAX_CARDS_IN_HAND = e.Int("MAX_CARDS_IN_HAND");
    constants.MAX_TOLVAR_STONE_COUNT = e.Int("MAX_TOLVAR_STONE_COUNT");
    constants.CHRONOS_START_TIME = e.Int("CHRONOS_START_TIME");
    constants.CHRONOS_TIME_PER_COIN = e.Int("CHRONOS_TIME_PER_COIN");
    constants.CHRONOS_TIME_PER_POTION_CARD = e.Int("CHRONOS_TIME_PER_POTION_CARD");
    constants.CHRONOS_TIME_PER_FLOOR = e.Int("CHRONOS_TIME_PER_FLOOR");
    constants.MAX_SKILL_UPGRADES = e.Int("MAX_SKILL_UPGRADES");
    constants.PORTAL_MAX_HEALTH = e.Int("PORTAL_MAX_HEALTH");
    constants.PORTAL_LEVEL_COUNT = e.Int("PORTAL_LEVEL_COUNT");
    constants.COIN_NAMES = GetNames(e.Child("COIN_NAMES"));
    constants.CHEST_NAMES = GetNames(e.Child("CHEST_NAMES"));
    constants.WALL_SECRET_CARD_NAMES = GetNames(e.Child("WALL_SECRET_CARD_NAMES"));
    // The modes are one level down, as "gameMode" children of a single wrapper element, and each
    // goes through GetGameModeConstants with its check of the bonus points.
    constants.gameModeConstants = e.Child("gameModeConstants").Map("gameMode", GetGameModeConstants);
    return constants;
}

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
    // The two pack numbers are stored under the short attribute names "P1" and "P2".
    card.pack1 = e.Int("P1");
    card.pack2 = e.Int("P2");
    card.replayFamily = e.String("replayFamily");
    card.stunLongRangeMonsters = e.Bool("stunLongRangeMonsters");
    card.applyLeechSkill = e.Bool("applyLeechSkill");
    card.selfDamageScore = e.Int("selfDamageScore");
    card.changeWithSign = e.String("changeWithSign");
    card.changeTo = e.String("changeTo");
    card.increaseMaxHP = e.Int("increaseMaxHP");
    // Only the name is kept, for a later step to resolve once monsters are available; LoadCardList
    // returns the cards for that purpose. Cards without the attribute keep the field's initial
    // value, so they can be told apart from cards that name a monster.
    if (e.Has("monster")) card.tmp_monsterName = e.String("monster");
    return card;
}

Deck GetDeck(const Element& e) {
    Deck deck;
    // A deck can be passed where RunConstraints is expected, so the shared conditions are written
    // straight into it.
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

// Copies the attributes and then works out shieldLife. Other monsters are referred to by name, as
// in variantOf, transformsInto and changeTo, so the order of monsters in the file does not matter
// here.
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
    // Leaving the attribute out, or writing 0, means one attack per turn; a monster cannot be
    // given zero attacks this way.
    monster.attackPerTurn = IntOr(e, "attackPerTurn", 1);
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
    // Depends on shield having been read above. The kind none gives 0 hits, and each other kind
    // gives 3, whatever the element says elsewhere.
    monster.shieldLife = monster.shield == Monster::Shield::none ? 0 : SHIELD_HITS;
    return monster;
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
    // The achievement sits in a child element of its own, while the reward for it is the "medal"
    // number on the friend itself.
    companion.achievement = GetAchievement(e.Child("achievement"));
    companion.reward = e.Int("medal");
    return companion;
}

Memory GetMemory(const Element& e) {
    Memory memory;
    memory.name = e.String("name");
    memory.image = e.Int("img");
    memory.showInBar = e.Bool("showInBar");
    // A temporary name, not yet a link: the twin may come later in the file. LoadItemList replaces
    // it with a pointer after registering the memories.
    memory.tmp_twin_name = e.String("twin");
    return memory;
}

// Returns shared ownership of a reward that is read-only from then on, since the pointer becomes
// one to const on return.
std::shared_ptr<const ClassicReward> GetReward(const Element& e) {
    auto reward = std::make_shared<ClassicReward>();
    reward->name = e.String("name");
    reward->image = e.Int("img");
    reward->type = e.Enum<ClassicReward::Type>("type");
    reward->number = e.Int("number");
    return reward;
}

// Gathers four independent lists of rules, one for each child element name. A sign without
// children of some kind gets an empty list for it, so no rule is required.
Sign GetSign(const Element& e) {
    Sign sign;
    sign.name = e.String("name");
    sign.image = e.Int("img");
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
    // The attribute is "image" here, not the "img" that the other records use.
    popup.image = e.Int("image");
    popup.family = e.Enum<Popup::Family>("family");
    popup.color = e.Enum<Popup::Color>("color");
    popup.answers = e.Map("answer", GetAnswer);
    return popup;
}

Chapter GetChapter(const Element& e) {
    Chapter chapter;
    chapter.name = e.String("name");
    // The chapter's own number. It is not the number of its floor block, which LoadChapterList
    // reads from a separate attribute, "CH".
    chapter.id = e.Int("i");
    chapter.mode = e.Enum<Chapter::Mode>("mode");
    chapter.unlock = e.String("unlock");
    chapter.bonus = e.Int("bonus");
    chapter.mapStart = e.Int("mapStart");
    chapter.color = e.String("color");
    chapter.mapName = e.String("mapName");
    return chapter;
}

// Reads the plain attributes first, then fills in defaults and checks them, and resolves cards and
// monsters last. That order matters, because the monster lists are checked against the final
// floor.size. A floor that writes no size on a DEFAULT_SIZE of 5 accepts locked columns 0 to 4.
Floor GetFloor(const Element& e, const Constants& constants, const Database& database) {
    Floor floor;
    floor.name = e.String("name");
    floor.id = e.String("i");
    floor.size = IntOr(e, "size", constants.DEFAULT_SIZE);
    floor.action = IntOr(e, "action", DEFAULT_ACTING_ROWS);
    floor.lvl = e.Int("lvl");
    floor.wall = e.String("wall");
    floor.noChest = e.Bool("noChest");
    floor.noCoin = e.Bool("noCoin");
    floor.noTolvarHelp = e.Bool("noTolvarHelp");
    floor.cinematic = e.Int("cinematic");
    floor.portal = e.Int("portal");
    floor.secret = e.String("secret");
    floor.effect = e.String("effect");
    // The floor's memory is written as "bonus" in the content, the same word used for memory
    // elements in the item list.
    floor.memory = e.String("bonus");
    floor.inside = e.Bool("inside");
    floor.dontMoveBosses = e.Bool("dontMoveBosses");
    floor.background = e.String("background");
    floor.background2 = e.String("background-2");
    floor.background3 = e.String("background-3");
    floor.monstersInFront = e.Bool("monstersInFront");
    floor.music = e.String("music");
    floor.musicStage = e.Int("musicStage");
    floor.ambientLoop = e.String("ambientLoop");
    floor.ambientVolume = e.Int("ambientVolume");
    floor.altern = Utility::SplitList(e.String("altern"));
    // Gives later readers a wall value that is never empty.
    if (floor.wall.empty()) floor.wall = "0";
    // Only negatives need testing, as IntOr has already replaced 0. The test comes before the
    // monsters are read, so a bad size is reported as such and not as a column that doesn't fit.
    if (floor.size < 0) e.Fail("size", "is negative");
    if (floor.action < 0) e.Fail("action", "is negative");

    for (const std::string& name : GetNameList(e, "cards"))
        floor.cards.push_back(database.FindCardByName(name));
    // Finds only the "m" elements directly under the floor; those inside an "mChoice" belong to
    // the secondary lists below.
    floor.mainMonsterList = GetMonsterRefList(e, floor.size, database);
    // Each "mChoice" becomes one alternative list with its own chance. Its locked columns are held
    // to the size of the enclosing floor. The chances are stored as written, with no check on
    // their sum.
    floor.secondaryMonsterLists = e.Map("mChoice", [&](const Element& choice) {
        return Floor::SecondaryMonsterList{.monsterRefs = GetMonsterRefList(choice, floor.size, database),
                                           .chance = choice.Int("chance")};
    });
    return floor;
}

}  // namespace Vessa::XML::Data
