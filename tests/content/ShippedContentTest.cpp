// What the rules take for granted about the content the game ships with. docs/content.md gives the reasons.

#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

#include "content/DataManager.h"
#include "localization/LocalizationManager.h"
#include "support/EngineTest.h"

namespace Vessa::Core {
namespace {

using Family = Monster::Family;
using Action = Monster::Action;
using Names = std::vector<std::string>;
using Refs = std::vector<Floor::MonsterRef>;
using Monsters = std::vector<const Monster*>;

/// The memories that the rules read by name. Any other works only through "onlyWithBonus".
constexpr std::string_view RULED_MEMORIES =
    "chestBig chestBone chest_in_upgrade coin extraBall floorLife friend friend_2 one_more_pack "
    "one_more_pack_2 "
    "reroll retry secret survive doublePack cards_in_shop coin_from_amphora soul_from_amphora";

/// The greatest hit that anything deals.
constexpr int CRUSHING_HIT = 9999;
/// The most packs that companions and memories add to a chest's offer.
constexpr int EXTRA_PACKS = 3;

// Splits at each single space, so two spaces in a row would give an empty word, and an empty text
// gives no words at all. A list that goes on in a second string literal must end the first with a
// space, or the words at the seam fuse into one.
Names Words(std::string_view text) {
    Names words;
    for (const auto word : std::views::split(text, ' ')) words.emplace_back(word.begin(), word.end());
    return words;
}

// Compares whole words: "bear" does not match "bearA", and "1" does not match "10". Nothing is one
// of an empty list, which Gatekeeper's empty result and the empty list of exceptions further down
// rely on.
bool IsOneOf(const std::string& name, std::string_view words) {
    return std::ranges::count(Words(words), name) > 0;
}

// True when all twelve constraints are empty, so that no sign, companion, memory, power, game mode
// or run type can keep the entry out of a run. A constraint added to RunConstraints must be added
// here too, or restricted entries would count as available everywhere.
bool Unconditional(const RunConstraints& entry) {
    return std::ranges::all_of(
        std::array{entry.notWithSign, entry.onlyWithSign, entry.notWithFriend, entry.onlyWithFriend,
                   entry.notWithMemory, entry.onlyWithMemory, entry.notWithPower, entry.onlyWithPower,
                   entry.notWithGameMode, entry.onlyWithGameMode, entry.notWithRunType,
                   entry.onlyWithRunType},
        &std::string::empty);
}

/// The floor's list as a visit may find it: the main one with each choice in turn.
std::vector<Refs> Layouts(const Floor& floor) {
    // A floor without choices still has one layout. Without this line the loop would return none,
    // and the tests that go through layouts would pass such a floor unchecked.
    if (floor.secondaryMonsterLists.empty()) return {floor.mainMonsterList};
    std::vector<Refs> layouts;
    for (const auto& choice : floor.secondaryMonsterLists) {
        // Each layout begins as a full copy of the main list and gets one choice behind it. A main
        // list of 3 entries with choices of 1 and 2 gives layouts of 4 and 5 entries. The
        // reference holds only until the next emplace_back may move the vector's storage.
        Refs& refs = layouts.emplace_back(floor.mainMonsterList);
        refs.insert(refs.end(), choice.monsterRefs.begin(), choice.monsterRefs.end());
    }
    return layouts;
}

/// Every monster that the lists put on the board, or only those locked to `column`.
Monsters Placed(const Refs& refs, std::optional<int> column = {}) {
    Monsters placed;
    for (const auto& ref : refs) {
        // With a column given, entries that are not locked are left out, because their lane is not
        // settled by the list. A check on one lane therefore says nothing about them.
        if (column && !(ref.locked && ref.column == *column)) continue;
        // The quantity repeats the whole group: skelet and bull with quantity 3 give six monsters.
        // The identity predicate drops null pointers, so callers may use each result directly, but
        // an unknown name vanishes here and has to be caught in the list itself.
        for (int copy = 0; copy < ref.quantity; ++copy)
            std::ranges::copy_if(ref.monsters, std::back_inserter(placed), std::identity{});
    }
    return placed;
}

// Counts repeats as well, so a list that places the same monster three times adds three. It uses
// each pointer without a test and needs a list free of nulls, as Placed returns.
long Count(const Monsters& monsters, std::string_view words) {
    return std::ranges::count_if(monsters,
                                 [&](const Monster* monster) { return IsOneOf(monster->name, words); });
}

bool AllLocked(const Refs& refs) {
    // Also true for an empty list, so callers that need something on the floor must ask for it
    // separately.
    return std::ranges::all_of(refs, &Floor::MonsterRef::locked);
}

// A portal of 0 means none. The alternative route, the secret floor and the portal each count as a
// way off the usual sequence.
bool HasSideExit(const Floor& floor) {
    return !floor.altern.empty() || !floor.secret.empty() || floor.portal != 0;
}

/// The monster that stands in for the floor's stairs; empty on a floor that has stairs.
std::string Gatekeeper(const Chapter& chapter, const Floor& floor) {
    // The keys are floor names, not positions in the sequence. The two tables share the key 21 but
    // give it different monsters, so the chapter must be settled first.
    static const std::map<std::string, std::string> TOLVAR = {{"16", "pandoraClose"}, {"21", "tolvar"}};
    static const std::map<std::string, std::string> DESCENT = {{"21", "pandoraClose"}, {"24", "charon"}};
    if (IsOneOf(chapter.name, "hades puzzle")) return {};
    // The prefix covers both descent and descent_hard; chapters that are neither these nor
    // excluded above use the other table. Floor 21 thus gives pandoraClose in descent and tolvar
    // in tolvar_hard.
    const auto& keepers = chapter.name.starts_with("descent") ? DESCENT : TOLVAR;
    return keepers.contains(floor.name) ? keepers.at(floor.name) : "";
}

// Loads the shipped content afresh for each test and offers checks that report a broken rule and
// carry on, so that one run lists as many faults as it can. Rules are tested by name against the
// database, by walking floors and routes, or by collecting what some run can meet.
class ShippedContent : public Testing::EngineTest {
protected:
    void SetUp() override { data.LoadGameData(); }

    /// Fails with the entry's name and the rule it breaks.
    static void Require(bool holds, std::string_view entry, std::string_view rule) {
        // ADD_FAILURE does not leave the test. Code after a failed Require still runs, so a
        // pointer checked this way needs its own guard before it is used further on.
        if (!holds) ADD_FAILURE() << entry << ": " << rule;
    }

    /// Each of the named entries exists and passes the check.
    template <class T, class Check>
    static void RequireEach(const NameTable<T>& table, std::string_view names, std::string_view rule,
                            Check check) {
        // A missing entry fails the rule before the check is called. Because of std::invoke the
        // check can be a lambda or a plain member; with a number such as damage, anything but zero
        // passes.
        for (const std::string& name : Words(names)) {
            const T* entry = table.Find(name);
            Require(entry && std::invoke(check, *entry), name, rule);
        }
    }

    // Asks for exactly one entry of each name, so a duplicate fails as a missing one does. It
    // searches from end to end and needs only a name in each entry, which lets it serve plain
    // vectors as well as name tables.
    template <class Entries>
    static void RequireNames(const Entries& entries, std::string_view kind, std::string_view names) {
        for (const std::string& name : Words(names)) {
            const auto count =
                std::ranges::count_if(entries, [&](const auto& entry) { return entry.name == name; });
            Require(count == 1, name, fmt::format("the rules need one {} of this name", kind));
        }
    }

    /// An empty reference is allowed.
    template <class Entries>
    static void RequireKnown(const Entries& entries, std::string_view entry, const std::string& reference) {
        // Compares names one by one instead of using a lookup, so this works for any collection
        // with names and logs no warning of its own.
        const bool known =
            std::ranges::any_of(entries, [&](const auto& other) { return other.name == reference; });
        Require(reference.empty() || known, entry, fmt::format("refers to the unknown \"{}\"", reference));
    }

    // Takes the constraints in pairs, since "not with" and "only with" draw on the same names.
    // Signs, companions, memories and powers are looked up in the database; game modes and run
    // types are compared with the fixed words below, so a new mode or type must be added there.
    void RequireKnownConstraints(const RunConstraints& entry, const std::string& name) const {
        for (const auto& sign : {entry.notWithSign, entry.onlyWithSign})
            RequireKnown(db.signsByName, name, sign);
        for (const auto& ally : {entry.notWithFriend, entry.onlyWithFriend})
            RequireKnown(db.friends, name, ally);
        for (const auto& memory : {entry.notWithMemory, entry.onlyWithMemory})
            RequireKnown(db.memoriesByName, name, memory);
        for (const auto& power : {entry.notWithPower, entry.onlyWithPower})
            RequireKnown(db.powersByName, name, power);
        for (const auto& mode : {entry.notWithGameMode, entry.onlyWithGameMode})
            Require(mode.empty() || IsOneOf(mode, "Easy Normal Nightmare"), name,
                    "names an unknown game mode");
        for (const auto& type : {entry.notWithRunType, entry.onlyWithRunType})
            Require(type.empty() || IsOneOf(type, "Tolvar Descent Hades Chronos"), name,
                    "names an unknown run type");
    }

    /// Calls `check(chapter, floor, label)` for every floor of every chapter.
    template <class Check>
    void ForEachFloor(Check check) const {
        // Takes in the puzzle chapter too, so a check meant for ordinary chapters has to leave it
        // out itself. The label reads like "tolvar floor 3" and is what a failure shows.
        for (const Chapter& chapter : db.chaptersByName)
            for (const Floor& floor : chapter.floors)
                check(chapter, floor, chapter.name + " floor " + floor.name);
    }

    /// Follows every route from `index` on, adding the floors it passes to `reached`.
    static void Walk(const Chapter& chapter, const Names& sequence, std::size_t index,
                     std::set<std::string>& reached) {
        // The loop follows the sequence as given, while each side route is followed by a call of
        // its own. The index only grows, also from call to call, so the walk ends.
        for (; index < sequence.size(); ++index) {
            const std::string label = chapter.name + " floor " + sequence[index];
            const Floor* floor = chapter.FindFloorByName(sequence[index]);
            // Gives up this route, since there is no floor to read on from. Routes that branched
            // off earlier are followed by other calls and go on.
            if (!floor) return Require(false, label, "is in a sequence but does not exist");
            // The secret floor and the reward floor of a portal are noted but not walked through:
            // portal 7 adds "7P". A floor without such an exit adds an empty name.
            reached.insert(
                {floor->name, floor->secret, floor->portal ? fmt::format("{}P", floor->portal) : ""});
            if (floor->altern.empty()) continue;
            // The side route takes the places right after this floor. At index 4 with two
            // alternatives it fills 5 and 6, so the sequence needs at least 7 floors; without this
            // test the copy below would write past the end.
            if (index + 1 + floor->altern.size() > sequence.size())
                return Require(false, label, "its side route runs past the end of the chapter");
            // Works on a copy, because the usual route must go on unchanged in this loop. The
            // alternatives replace as many floors as they number, so the new route is as long as
            // the old one.
            Names route = sequence;
            std::ranges::copy(floor->altern, route.begin() + static_cast<long>(index) + 1);
            // Starts behind the floor that branched, so that its alternatives are not taken again.
            // An alternative floor with a side route of its own branches once more in there.
            Walk(chapter, route, index + 1, reached);
        }
    }

    /// The names of the monsters that some run can meet.
    std::set<std::string> MonstersMet() const {
        // These are placed by the rules themselves.
        const Names placed = Words(
            "stairs stairsAltern stairsSecret stairsPortal wall wall_column wall_4 wallSecret "
            "wallPortal wallCoin wallChest chestBig chestBone bonus shop retry");
        // Begins with what is met without standing in a floor's list. The coins come from the
        // constants for the same reason.
        std::set<std::string> met(placed.begin(), placed.end());
        met.insert(Constants::Instance->COIN_NAMES.begin(), Constants::Instance->COIN_NAMES.end());
        ForEachFloor([&](const Chapter&, const Floor& floor, const std::string&) {
            for (const Refs& refs : Layouts(floor))
                for (const Monster* monster : Placed(refs)) met.insert(monster->name);
        });
        // Repeats until a pass adds no name. The exchange stores the present size and gives back
        // the previous one: with 0 stored and 30 names it enters, and if that pass brings 34 it
        // enters again, then stops when 34 meets 34. Several passes are needed because a monster
        // added late may turn into one that the pass has already gone by.
        for (std::size_t before = 0; std::exchange(before, met.size()) != met.size();)
            for (const Monster& monster : db.monstersByName)
                if (met.contains(monster.name))
                    met.insert({monster.transformsInto, monster.thrownTrapName, monster.changeTo});
        return met;
    }

    DataManager data;
    // Refers into data and therefore has to be declared after it.
    const Database& db = data.database;
};

// The rules look these entries up by the names written here, so renaming one in the content would
// leave a rule without its entry. Names may be added to the content freely; only the skills below
// are compared as a complete list.
TEST_F(ShippedContent, HoldsTheItemsTheRulesName) {
    RequireNames(
        db.powersByName, "power",
        "armor armor-2 armorWater arrowDouble arrowDouble-2 autoPotion biggerBomb bounceShield coinAxe "
        "compass deckLife dodgeSteal extraBallCard firePower flyingDagger magicBow magicFire potionFire "
        "rerollLife shieldBlock stealTrap strongSteal stunAxe stunKill stunThunder swordFloor "
        "swordRegeneration swordRegeneration-2 swordShield tacticWhip thiefWhip");
    RequireNames(db.memoriesByName, "memory", RULED_MEMORIES);
    RequireNames(db.friends, "companion",
                 "choiceChest choiceUpgrade fire fireBat jump lock magic sad shield stone stun tactic thief");
    RequireNames(db.signsByName, "sign", "snake pig");
    RequireNames(db.popupsByName, "popup", "openChest openChestRed openChestBone");
    RequireNames(db.chaptersByName, "chapter",
                 "tolvar tolvar_hard descent descent_hard hades chronos puzzle");

    Names skills;
    for (const Skill& skill : db.skills) skills.push_back(skill.name);
    // Compares order and number as well as names, so even a skill added at the end fails until
    // this list is extended.
    EXPECT_EQ(skills, Words("HAND SHIELD LEECH NERVE COIN TRICK LIFE CHEST"))
        << "saves keep skills by position";
}

TEST_F(ShippedContent, CardsAreWhatTheRulesExpect) {
    using Type = Card::Type;
    const auto& cards = db.cardsByName;
    RequireNames(
        cards, "card",
        "axe axeTolvar stoneAxe kriss tolvarKriss jaw stone trap trapRed trapCard thunder tsunami tornado "
        "words rage tacticTrap goldenFleece eye medusa vertebra inspiration dance mirror amphora lyre");
    // Here the key is the family and the value lists the cards that belong to it.
    for (const auto& [family, names] :
         std::map<std::string, std::string>{{"sword", "sword swordGold swordBone"},
                                            {"arrow", "arrow arrowCat arrowGhost"},
                                            {"fire", "firebullet fireball"},
                                            {"shield", "shield shieldGold"}})
        RequireEach(cards, names, "must be of the replay family " + family,
                    [&](const Card& card) { return card.replayFamily == family; });
    // The name of a card and its type need not agree: whip has to be of the type move, and potion
    // of the type heal.
    for (const auto& [name, type] : std::map<std::string, Type>{{"shield", Type::shield},
                                                                {"potion", Type::heal},
                                                                {"whip", Type::move},
                                                                {"poison", Type::poison},
                                                                {"time", Type::time},
                                                                {"reflect", Type::reflect},
                                                                {"ladder", Type::ladder}})
        RequireEach(cards, name, "has the wrong type", [&](const Card& card) { return card.type == type; });
    RequireEach(
        cards,
        "sword arrow axe axeTolvar stoneAxe kriss tolvarKriss swordGold swordBone arrowGhost arrowCat jaw "
        "steal stone trap trapRed trapCard bomb boulder boulderBig words",
        "must be an attack", [](const Card& card) { return card.type == Type::attack; });
    RequireEach(cards, "firebullet fireball thunder tsunami tornado", "must be a magic attack",
                [](const Card& card) {
                    // Both halves count, because thunder with the type attack but another kind of
                    // damage would pass the check for plain attacks.
                    return card.type == Type::attack && card.damageType == Card::DamageType::magic;
                });
    RequireEach(cards, "whip", "must move a single creature",
                [](const Card& card) { return card.range == Card::Range::single; });
    RequireEach(cards, "steal claw", "must steal", &Card::steal);
    // The member itself is the check: any selfDamage other than 0 passes.
    RequireEach(cards, "bomb", "must hurt Vessa", &Card::selfDamage);
    RequireEach(cards, "shield shieldGold", "needs damage for when it is thrown", &Card::damage);
    // The range is left open here; only the row must take in both sides.
    RequireEach(cards, "boulder boulderBig", "must be playable on Vessa too",
                [](const Card& card) { return card.row == Card::Row::both; });

    for (const Card& card : cards) {
        const Monster* shape = card.monster;
        // The test for null comes first, so a card whose monster was not found fails here instead
        // of being read through a null pointer.
        Require(shape && shape->demon && !shape->boss && shape->family != Family::hoplite, card.name,
                "its monster must be an ordinary creature");
        Require(card.pack1 >= 1, card.name, "needs P1, since a bone chest can offer any card");
        // The enum has values called sword and whip, but the cards of those names are an attack
        // and a move.
        Require(card.type != Type::sword && card.type != Type::whip, card.name, "this type does nothing");
        // Reads as "a petrify card must have dontHitStuff"; other types pass at once. The rules
        // written with a negation and an "or" further down work the same way.
        Require(card.type != Type::petrify || card.dontHitStuff, card.name, "would let the stairs be broken");
        Require(card.type != Type::heal || card.range == Card::Range::self, card.name,
                "must have the range self");
        // Comparing the two answers demands that they agree. Range self with row both gives true
        // against false and fails; together with the rule above, a healing card must therefore
        // have the row self as well.
        Require((card.range == Card::Range::self) == (card.row == Card::Row::self), card.name,
                "range and row must both be self, or neither");
    }
}

TEST_F(ShippedContent, ObjectsAreWhatTheRulesExpect) {
    const auto& monsters = db.monstersByName;
    // Here the family is the key and the names are the value, so a family can appear once only and
    // its names must share one string.
    for (const auto& [family, names] : std::map<Family, std::string>{
             {Family::stairs, "stairs stairsAltern stairsSecret stairsPortal"},
             {Family::wall, "wall wall_column wall_4 wallSecret wallPortal wallCoin wallChest"},
             {Family::coin, "coin_1 coin_3 coin_5"},
             {Family::chest, "chest chestBig"},
             {Family::bonus, "chestRed chestBone bonus shop"},
             {Family::diamond, "retry"},
             {Family::amphora, "amphora curseJar potion jar bombJar"},
             {Family::trap, "trap trapRed trapCard"},
             {Family::bomb, "bomb bombChest bombFire bombBatFire"},
             {Family::stuff, "statue anvil"}})
        RequireEach(monsters, names, "must be an object of its family", [&](const Monster& object) {
            // The last line joins two rules: a trap must have a range, and an object of another
            // family must have none. For a statue both sides are true; for a trap both must be
            // false.
            return object.family == family && !object.demon && object.action == Action::stuff &&
                   (object.range == Monster::Range::none) == (family != Family::trap);
        });
    RequireEach(monsters, "stairs stairsAltern stairsSecret stairsPortal",
                "must never start in the front row", &Monster::notInFront);
    // A crystal's life is also its worth, so coin_3 must have 3. For the chests the same number is
    // what the pick limit is compared with later.
    for (const auto& [name, life] : std::map<std::string, int>{
             {"coin_1", 1}, {"coin_3", 3}, {"coin_5", 5}, {"chest", 2}, {"chestBig", 3}, {"tear", 1}})
        RequireEach(monsters, name, fmt::format("must have life {}", life),
                    [&](const Monster& object) { return object.life == life; });
    // A tear has a family and an action of its own, so it cannot go through the table of ordinary
    // objects above.
    RequireEach(monsters, "tear", "must be a tear", [](const Monster& tear) {
        return !tear.demon && tear.family == Family::tear && tear.action == Action::tear;
    });
    RequireEach(monsters, "trap trapRed bomb", "must hurt", &Monster::damage);
    RequireEach(monsters, "tolvar tolvar2", "must be Tolvar and no boss",
                [](const Monster& tolvar) { return tolvar.family == Family::tolvar && !tolvar.boss; });
    RequireEach(monsters, "tolvar2", "must do nothing",
                [](const Monster& tolvar) { return tolvar.action == Action::none; });
    // Strictly more than ten of the greatest hits: with a hit of 9999 the life must exceed 99990.
    RequireEach(monsters, "stairs stairsAltern stairsSecret stairsPortal tolvar tolvar2",
                "must outlast any hit",
                [](const Monster& object) { return object.life > 10 * CRUSHING_HIT; });
    // The two belong together: a trap with the range close acts only from the front, so it has to
    // start farther back and move up.
    RequireEach(monsters, "trap trapRed trapCard", "must spring in the front row and never start there",
                [](const Monster& trap) { return trap.range == Monster::Range::close && trap.notInFront; });
    RequireEach(monsters, "wallCoin wallChest", "must hide something",
                [](const Monster& wall) { return !wall.transformsInto.empty(); });
    // At least 3, since the comparison is strict.
    RequireEach(monsters, "wallSecret anvil", "must survive a hit",
                [](const Monster& it) { return it.life > 2; });
    RequireEach(monsters, "tolvar", "must weep from any row", [](const Monster& tolvar) {
        return tolvar.action == Action::tolvar && tolvar.range == Monster::Range::high;
    });

    for (const Monster& monster : monsters) {
        // Covers the whole table, including monsters that no list above names.
        Require(monster.life >= 1, monster.name, "has no life");
        // Looks the other way round from the table above: there each listed name must be a trap,
        // here each trap must be a listed name. A new trap in the content fails until a rule
        // exists for it and its name is added in both places.
        Require(monster.family != Family::trap || IsOneOf(monster.name, "trap trapRed trapCard"),
                monster.name, "no rule springs this trap");
        Require(
            monster.family != Family::bomb || IsOneOf(monster.name, "bomb bombChest bombFire bombBatFire"),
            monster.name, "no rule explodes this bomb");
    }
}

// Rules address these creatures by name or read one of their fields, so the expected values are
// fixed here. The general loops at the end also cover creatures that are not listed.
TEST_F(ShippedContent, CreaturesAreWhatTheRulesExpect) {
    const auto& monsters = db.monstersByName;
    RequireEach(monsters,
                "skelet skeletA bull bullA archer archerA necromancer thief hunter sad mouseKing snake mouth "
                "elephant "
                "rabbit batThief thiefMaster lionBoss curse curseBoss dog dogA oneeye goldenSheep",
                "must be a creature", &Monster::demon);
    RequireEach(monsters, "pandoraClose pandora bear medusa charon", "must be a boss", &Monster::boss);
    RequireEach(monsters, "hydra hydraAlone hydraRed hydraRedAlone", "must have life 4",
                [](const Monster& hydra) { return hydra.life == 4; });
    // What sets a disguised creature apart from a real chest is the demon flag: both have the
    // family chest and no range, but the objects in the test before must not be demons.
    RequireEach(monsters, "mimicClose mimicCoinClose pandoraClose", "must be a creature disguised as a chest",
                [](const Monster& closed) {
                    return closed.demon && closed.family == Family::chest &&
                           closed.range == Monster::Range::none;
                });
    // The other way round from the table of objects: the names are the key, so two groups could
    // share a family.
    for (const auto& [names, family] : std::map<std::string, Family>{
             {"skelet skeletA", Family::skelet}, {"dog dogA", Family::dog}, {"charon", Family::charon}})
        RequireEach(monsters, names, "its family is read by the rules",
                    [&](const Monster& monster) { return monster.family == family; });
    using Range = Monster::Range;
    // An empty range means that any will do, as for the necromancer; for pandora and bird it must
    // be high.
    const std::map<std::string, std::pair<Action, std::optional<Range>>> acts = {
        {"necromancer", {Action::necromancer, {}}},
        {"fire", {Action::fire, {}}},
        {"fireBat fireBatBoss batThief", {Action::protect, {}}},
        {"hydra hydraAlone curse curseBoss bomber", {Action::attack, {}}},
        {"hydraRed hydraRedAlone bear", {Action::attackKriss, {}}},
        {"pandora bird", {Action::throwMonster, Range::high}},
        {"medusa", {Action::gaze, Range::high}},
        {"goldenSheep", {Action::none, Range::none}}};
    for (const auto& [names, act] : acts)
        RequireEach(monsters, names, "acts otherwise than the rules expect", [&](const Monster& monster) {
            // Without an expected range, value_or gives back the monster's own, which always
            // equals itself, so only the action is compared.
            return monster.action == act.first && monster.range == act.second.value_or(monster.range);
        });
    RequireEach(monsters, "curse curseBoss pandora bird bear", "its state must start at 0",
                [](const Monster& monster) { return monster.specificState == 0; });
    // Collects the specificState of hoplites alone; other monsters use that field freely and may
    // repeat a number.
    std::set<int> ranks;
    for (const Monster& monster : monsters) {
        // A factor of 1 would change nothing and 0 would take the neighbours' damage away, so 2 is
        // the least that makes sense.
        Require(monster.action != Action::increaseDamage || monster.value >= 2, monster.name,
                "its value must multiply the damage of its neighbours");
        if (monster.family == Family::hoplite)
            Require(ranks.insert(monster.specificState).second, monster.name,
                    "shares its rank with another hoplite");
    }
    RequireEach(monsters, "oneeye", "must gaze from behind",
                [](const Monster& eye) { return eye.range == Range::close && eye.notInFront; });
    // A gatekeeper has to leave the stairs behind, or the floor could not be left: charon does so
    // directly, pandoraClose by way of pandora.
    for (const auto& [name, next] : std::map<std::string, std::string>{{"fire", "bombFire"},
                                                                       {"fireBat", "bombBatFire"},
                                                                       {"fireBatBoss", "bombBatFire"},
                                                                       {"bomber", "bomb"},
                                                                       {"mimicClose", "mimic"},
                                                                       {"mimicCoinClose", "mimicCoin"},
                                                                       {"pandoraClose", "pandora"},
                                                                       {"pandora", "stairs"},
                                                                       {"charon", "stairs"}})
        RequireEach(monsters, name, "must turn into " + next,
                    [&](const Monster& monster) { return monster.transformsInto == next; });

    // These actions may go without a range; any other action needs one. A new action that works
    // without a range has to be added here.
    const std::set passive = {
        Action::none, Action::stuff,          Action::protect,         Action::increaseDamage,
        Action::tear, Action::transformMimic, Action::transformPandora};
    for (const Monster& monster : monsters) {
        Require(passive.contains(monster.action) || monster.range != Monster::Range::none, monster.name,
                "never acts without a range");
        Require(monster.action != Action::throwTrap || !monster.thrownTrapName.empty(), monster.name,
                "has no trap to throw");
        // Only metamorph and changeTo are forbidden. A boss may still have transformsInto, as
        // pandoraClose must.
        Require(!monster.boss || (!monster.metamorph && monster.changeTo.empty()), monster.name,
                "a boss must keep its shape");
    }
}

// Takes each field that refers to another entry by name and looks for that entry. An empty field
// means no reference and passes, so whether a field must be filled is left to the other tests.
TEST_F(ShippedContent, EveryReferenceResolves) {
    for (const Card& card : db.cardsByName) {
        RequireKnown(db.cardsByName, card.name, card.changeTo);
        RequireKnown(db.signsByName, card.name, card.changeWithSign);
    }
    for (const Monster& monster : db.monstersByName) {
        // The field steal holds the name of a card, unlike the other references of a monster,
        // which lead to signs or monsters.
        RequireKnown(db.cardsByName, monster.name, monster.steal);
        RequireKnown(db.signsByName, monster.name, monster.changeWithSign);
        for (const auto& other :
             {monster.transformsInto, monster.changeTo, monster.variantOf, monster.thrownTrapName})
            RequireKnown(db.monstersByName, monster.name, other);
        const Monster* last = &monster;
        // A chain that ends passes each monster at most once, so it has run out after as many
        // steps as there are monsters. If last still points somewhere, the chain goes in a circle:
        // with two monsters that turn into each other it would do so forever without this limit.
        for (std::size_t step = 0; last && step < db.monstersByName.size(); ++step)
            last = db.monstersByName.Find(last->transformsInto);
        Require(!last, monster.name, "its transformations never end");
    }
    for (const Deck& deck : db.decks) {
        // A deck entry is named after the card that it deals, and so is a chest pack, which is why
        // both names are looked up among the cards.
        RequireKnown(db.cardsByName, "deck", deck.name);
        RequireKnownConstraints(deck, "deck " + deck.name);
    }
    for (const ChestPack& pack : db.chestPacks) {
        RequireKnown(db.cardsByName, "pack", pack.name);
        RequireKnownConstraints(pack, "pack " + pack.name);
    }
    for (const Power& power : db.powersByName) RequireKnownConstraints(power, "power " + power.name);
    for (const Sign& sign : db.signsByName)
        for (const auto& rule : sign.extraMonsterRules)
            RequireKnown(db.monstersByName, sign.name, rule.monster);
    // The forbidden card is the only reference in an achievement that is checked here; most
    // companions may leave it empty.
    for (const Friend& ally : db.friends)
        RequireKnown(db.cardsByName, ally.name, ally.achievement.forbiddenCard);
    for (const auto& medal : db.rewards) {
        // A medal's name refers to an entry only for these two types. For the others it is a name
        // of their own and nothing is looked up.
        if (medal->type == ClassicReward::Type::card) RequireKnown(db.cardsByName, "medal", medal->name);
        if (medal->type == ClassicReward::Type::monster)
            RequireKnown(db.monstersByName, "medal", medal->name);
    }
}

TEST_F(ShippedContent, EveryCardAndMonsterCanBeMet) {
    const std::set<std::string> met = MonstersMet();
    // Cards come from decks, from chest packs and from monsters that carry one. An empty name may
    // get in and does no harm, since only names of cards are looked for.
    std::set<std::string> gained;
    for (const Deck& deck : db.decks) gained.insert(deck.name);
    for (const ChestPack& pack : db.chestPacks) gained.insert(pack.name);
    for (const Monster& monster : db.monstersByName) {
        Require(met.contains(monster.name), monster.name, "stands on no floor");
        // This loop has to finish before the cards are checked, because a card may be carried by
        // the last monster alone.
        gained.insert(monster.steal);
    }
    for (const Card& card : db.cardsByName)
        Require(gained.contains(card.name), card.name, "cannot be gained");

    // Each kind that a rule serves must be somewhere in the game, or that rule is dead.
    std::set<Card::Type> types;
    std::set<Card::Range> ranges;
    std::set<Card::DamageType> damageTypes;
    for (const Card& card : db.cardsByName) {
        types.insert(card.type);
        ranges.insert(card.range);
        damageTypes.insert(card.damageType);
    }
    std::set<Action> actions;
    for (const Monster& monster : db.monstersByName)
        if (met.contains(monster.name)) actions.insert(monster.action);
    // The parameter none is passed for its type; its value does not matter. The names in spare are
    // let off, and each other value of the enum must occur in present.
    const auto requireAll = [](const auto& present, auto none, std::string_view kind,
                               std::string_view spare) {
        const EnumNames names = NamesOf(none);
        // Takes the position of a name as the enum's value, so the enumerators have to count up
        // from 0 without gaps and in the order of the names.
        for (std::size_t value = 0; value < names.size(); ++value) {
            const std::string name{names[value]};
            Require(present.contains(static_cast<decltype(none)>(value)) || IsOneOf(name, spare), name,
                    fmt::format("no {} of this kind is in the game", kind));
        }
    };
    // These do nothing, or are only ever given by the rules.
    requireAll(types, Card::Type{}, "card", "sword whip tristesse");
    requireAll(ranges, Card::Range{}, "card", "crossBig arrowDouble arrowTriple none");
    // The empty last list lets nothing off: each kind of damage needs a card, the kind none
    // included.
    requireAll(damageTypes, Card::DamageType{}, "card", "");
    requireAll(actions, Action{}, "creature", "auto");

    // Gathers the memories that make something appear: decks, packs and floor entries with an
    // "only with". A memory that occurs just in a "not with" is not counted, so it fails unless
    // the rules read it by name.
    std::set<std::string> read;
    for (const Deck& deck : db.decks) read.insert(deck.onlyWithMemory);
    for (const ChestPack& pack : db.chestPacks) read.insert(pack.onlyWithMemory);
    ForEachFloor([&](const Chapter&, const Floor& floor, const std::string&) {
        for (const Refs& refs : Layouts(floor))
            for (const auto& ref : refs) read.insert(ref.onlyWithBonus);
    });
    for (const Memory& memory : db.memoriesByName)
        Require(read.contains(memory.name) || IsOneOf(memory.name, RULED_MEMORIES), memory.name,
                "no rule or list reads this memory");
}

TEST_F(ShippedContent, DeckAndChestsNeverRunShort) {
    std::map<std::string, int> start;
    // Adds up, because several deck entries may deal the same card. Entries with a constraint are
    // left out, since a run may lack them.
    for (const Deck& deck : db.decks)
        if (Unconditional(deck)) start[deck.name] += deck.start;
    // Reading a card that no entry deals gives 0 through the map's operator, so a missing card
    // fails like one with too few copies.
    Require(start["axe"] >= 1 && start["arrow"] >= 1 && start["sword"] >= 3, "deck",
            "the tutorial cannot be dealt");

    std::map<int, int> alwaysOffered;
    for (const ChestPack& pack : db.chestPacks) {
        // Counts packs that are on offer from the start under any circumstances, by shop: 1 for
        // ordinary packs and 2 for red ones.
        if (pack.floor == 0 && Unconditional(pack)) ++alwaysOffered[pack.shop];
        if (pack.shop == 2) RequireEach(db.cardsByName, pack.name, "its red pack is empty", &Card::pack2);
    }
    const Constants& constants = *Constants::Instance;
    // Takes the larger of the two offers, so that the bound holds whether or not the chest is
    // damaged.
    const int offer = std::max(constants.CHEST_PACKS_COUNT, constants.DAMAGED_CHEST_PACKS_COUNT);
    // The packs added by companions and memories come on top: an offer of 3 would need 3 + 3 = 6
    // ordinary packs.
    EXPECT_GE(alwaysOffered[1], offer + EXTRA_PACKS) << "ordinary packs on the first floor";
    EXPECT_GE(alwaysOffered[2], 3 + EXTRA_PACKS) << "red packs on the first floor";
    for (const auto& name :
         Words("sword arrow axe kriss steal fireball thunder tsunami bomb eye shield potion"))
        Require(db.FindChestPackByName(name), name, "a fixed offer needs this pack");
    for (const auto& name : constants.CHEST_NAMES) {
        // A chest's life is the number of picks, so it may not be larger than the number of packs
        // laid out.
        RequireEach(db.monstersByName, name, "asks for more picks than it offers",
                    [&](const Monster& chest) { return chest.life <= constants.CHEST_PACKS_COUNT; });
        RequireEach(db.monstersByName, name, "is in CHEST_NAMES but gives no cards",
                    [&](const Monster& chest) {
                        // chestRed and chestBone belong to the family bonus, so they have to be
                        // let in by name.
                        return !chest.demon &&
                               (chest.family == Family::chest || IsOneOf(chest.name, "chestRed chestBone"));
                    });
    }
}

TEST_F(ShippedContent, EverythingCanBeUnlocked) {
    for (const std::string& name : Words("armor arrowDouble swordRegeneration")) {
        // The pair must name each other: armor is barred by armor-2, and armor-2 requires armor.
        // If one side were missing, both could be offered together or the upgrade without its
        // base.
        RequireEach(db.powersByName, name, "must give way to its upgrade",
                    [&](const Power& power) { return power.notWithPower == name + "-2"; });
        RequireEach(db.powersByName, name + "-2", "must need the power it upgrades",
                    [&](const Power& power) { return power.onlyWithPower == name; });
    }
    // A reward above 0 marks an entry as earned; the rest counts as there from the beginning.
    const auto earned = [](const auto& entry) { return entry.reward > 0; };
    const long earnedPowers = std::ranges::count_if(db.powersByName, earned);
    // Enough powers must be free from the beginning to fill one choice. The signed size keeps the
    // subtraction from wrapping round.
    EXPECT_GE(std::ssize(db.powersByName) - earnedPowers, Constants::Instance->POWER_CHOICE_COUNT);
    // Caps the earned companions at two for each earned power and sign, plus three: 10 powers and
    // 12 signs allow 2 * 22 + 3 = 47.
    EXPECT_LE(std::ranges::count_if(db.friends, earned), 2 * (earnedPowers + std::ssize(db.signsByName)) + 3);
    std::set<ClassicReward::Type> medalTypes;
    for (const auto& medal : db.rewards) medalTypes.insert(medal->type);
    // The set holds each type once, so this asks for a medal of five different types, however many
    // medals share one.
    EXPECT_EQ(medalTypes.size(), 5u);

    // Following the link twice must lead back to the same memory. A link in one direction alone
    // fails, and a memory without a twin passes.
    for (const Memory& memory : db.memoriesByName)
        Require(!memory.twin || memory.twin->twin == &memory, memory.name, "its twin does not name it back");
    // A set, because several floors and modes may name the same movie, which then counts once.
    std::set<std::string> movies;
    ForEachFloor(
        [&](const Chapter&, const Floor& floor, const std::string&) { movies.insert(floor.memory); });
    for (const auto& mode : Constants::Instance->gameModeConstants)
        for (const std::string& movie : mode.EligibleBonuses()) movies.insert(movie);
    // Floors without a memory have put an empty name into the set, which would make the count one
    // too high.
    movies.erase("");
    // Must match exactly, so a movie that is added or removed needs the constant changed with it.
    // The bound after this takes groups of 2 and 3 by turns: 7 movies open 2 + 3 + 2 + 3 + 2 + 3 +
    // 2 = 17 memories, and 7 * 5 / 2 in whole numbers is 17 too.
    EXPECT_EQ(std::ssize(movies), Constants::Instance->MEMORY_MOVIE_COUNT);
    // Each movie opens a group of two or three memories, in turn.
    EXPECT_GE(movies.size() * 5 / 2, db.memoriesByName.size());
}

TEST_F(ShippedContent, ConstantsArePlayable) {
    const Constants& c = *Constants::Instance;
    // The first level has the full counter and each further one lowers it. A base of 10, a top
    // level of 5 and a reduction of 2 leave 10 - 4 * 2 = 2. The result joins the list below, where
    // it must stay at 1 or more.
    const int topTrickCounter =
        c.BASE_TRICK_COUNTER - (c.SKILL_MAX_LEVEL - 1) * c.TRICK_COUNTER_REDUCTION_PER_LEVEL;
    EXPECT_THAT((std::array{c.COIN_AXE_PERIOD, c.COIN_XP_NEEDED, c.BASE_SKILL_XP_NEEDED, c.DEFAULT_SIZE,
                            c.PORTAL_LEVEL_COUNT, c.PORTAL_MAX_HEALTH, c.DAMAGED_CHEST_PACKS_COUNT,
                            c.STRONGER_MONSTER_ATTACK_FACTOR, c.CHRONOS_START_TIME, c.CHRONOS_TIME_PER_FLOOR,
                            c.SMALL_CROSS_SIZE, c.BIG_CROSS_SIZE, topTrickCounter}),
                testing::Each(testing::Ge(1)));
    EXPECT_GE(c.PROFILE_COUNT, 5);
    EXPECT_GE(c.BASE_HAND_LIMIT, 5) << "the tutorial shows five cards";
    // Leaves room for one more card at each level of a skill: a limit of 5 with a top level of 5
    // needs 10 places.
    EXPECT_GE(c.MAX_CARDS_IN_HAND, c.BASE_HAND_LIMIT + c.SKILL_MAX_LEVEL);
    EXPECT_GE(c.MONSTER_JUMP_FREQUENCY, 2);
    EXPECT_THAT(c.WALL_SECRET_CARD_NAMES, testing::IsSubsetOf(Words("sword fire arrow steal thunder axe")));
    // Needed besides the line above, because an empty list is a subset of any other.
    EXPECT_FALSE(c.WALL_SECRET_CARD_NAMES.empty());

    // The division drops the half: a top level of 5 gives 11 / 2 = 5, and only from 6 on does the
    // formula exceed the fixed 5.
    const int largestCrystal = std::max(5, (6 + c.SKILL_MAX_LEVEL) / 2);
    // Stops the test here, since the loop below reads COIN_NAMES up to this very index.
    ASSERT_GT(std::ssize(c.COIN_NAMES), largestCrystal);
    // The index in the list must be the crystal's worth, so COIN_NAMES[4] needs life 4. Places
    // below 3 are not checked.
    for (int coins = 3; coins <= largestCrystal; ++coins)
        RequireEach(db.monstersByName, c.COIN_NAMES[coins], "is not worth its place in COIN_NAMES",
                    [&](const Monster& crystal) { return crystal.life == coins; });

    for (const GameMode gameMode : {GameMode::Easy, GameMode::Normal, GameMode::Nightmare}) {
        const GameModeConstants* mode = c.GetGameModeConstants(gameMode);
        // A mode that the content leaves out gives null, so the test has to stop before the lines
        // below read from it.
        ASSERT_TRUE(mode);
        // The modifier for bosses may be negative, but not lower than -2.
        Require(mode->initialHealth > 0 && mode->bossLifeModifier >= -2 && mode->hydraRegeneration >= 1,
                mode->mode, "health, boss life or regeneration is too low");
        Require(1 <= mode->throwMonsterCristalIndex &&
                    mode->throwMonsterCristalIndex < mode->throwMonsterChestIndex,
                mode->mode, "the thrown crystal must come before the thrown chest");
        Require(!mode->RequiredBonusPoints().empty(), mode->mode, "has no requiredBonusPoints");
        // Unknown names stay in these lists as null. Unlike Require, this ends the test, which
        // protects Count below from reading through such a pointer.
        for (const Monsters& thrown : {mode->PandoraThrownMonsters(), mode->BirdThrownMonsters()})
            ASSERT_TRUE(!thrown.empty() && std::ranges::all_of(thrown, std::identity{})) << mode->mode;
        Require(Count(mode->PandoraThrownMonsters(), "bomber bombJar") > 0, mode->mode,
                "pandora must throw something that can hurt it");
    }
}

TEST_F(ShippedContent, EveryRouteReachesTheEnd) {
    // The length of each usual sequence, which side routes keep because they replace floors
    // instead of adding any. The puzzle chapter is left out, since its floors are picked by level.
    for (const auto& [name, length] : std::map<std::string, std::size_t>{{"tolvar", 21},
                                                                         {"tolvar_hard", 21},
                                                                         {"chronos", 21},
                                                                         {"descent", 24},
                                                                         {"descent_hard", 24},
                                                                         {"hades", 12}}) {
        const Chapter& chapter = *db.FindChapterByName(name);
        const Names& sequence = chapter.defaultFloorSequence;
        // Ends the test on a wrong length. This also makes sure that the sequence is not empty
        // before its first and last floor are read.
        ASSERT_EQ(sequence.size(), length) << name;
        Require(!chapter.mapName.empty(), name, "has no map");
        std::set<std::string> reached;
        // Also reports floors that a route names but the chapter lacks; the loop below looks for
        // the opposite, floors that no route names.
        Walk(chapter, sequence, 0, reached);
        for (const Floor& floor : chapter.floors) {
            const std::string label = name + " floor " + floor.name;
            Require(reached.contains(floor.name), label, "no route leads here");
            // A lookup by name gives one floor. If two share the name, at least one of them gets
            // the other's address back and fails.
            Require(chapter.FindFloorByName(floor.name) == &floor, label, "is defined twice");
            const bool atEitherEnd = floor.name == sequence.front() || floor.name == sequence.back();
            // The last floor has nothing behind it for a side route to replace.
            Require(!atEitherEnd || !HasSideExit(floor), label, "a first or last floor has no side exit");
        }
        RequireNames(chapter.floors, "floor in " + name, name == "hades" ? "1 2" : "1 2 10C");
    }
}

TEST_F(ShippedContent, SideExitsLeadSomewhere) {
    const Chapter& puzzles = *db.FindChapterByName("puzzle");
    ForEachFloor([&](const Chapter& chapter, const Floor& floor, const std::string& label) {
        // Adds three truth values, so the sum is the number of side exits. Having none is fine.
        Require(!floor.altern.empty() + !floor.secret.empty() + (floor.portal != 0) <= 1, label,
                "has two side exits");
        if (!floor.secret.empty()) {
            // Walk notes a secret floor without going on from it, so an exit there would lead to
            // floors that the search for routes never sees.
            const Floor* secret = chapter.FindFloorByName(floor.secret);
            Require(secret && !HasSideExit(*secret), label,
                    "its secret floor must exist and have no side exit");
        }
        // Leaves only the check of this floor; the remaining rules are about portals.
        if (floor.portal == 0) return;
        // The reward floor is named after the portal's number: portal 7 needs a floor "7P" in the
        // same chapter.
        Require(chapter.FindFloorByName(fmt::format("{}P", floor.portal)), label,
                "its portal has no reward floor");
        // The levels begin one below the portal's number. With portal 3 and a count of 3, the
        // levels 2, 3 and 4 each need two riddles.
        for (int step = 0; step < Constants::Instance->PORTAL_LEVEL_COUNT; ++step)
            Require(puzzles.FindFloorsByLvl(floor.portal - 1 + step).size() >= 2, label,
                    "its portal needs two riddles at each level");
        for (const Refs& refs : Layouts(floor))
            Require(Count(Placed(refs), "bear statue medusa") == 0, label, "its portal might never open");
    });
}

TEST_F(ShippedContent, FloorListsCanBeDealt) {
    ForEachFloor([&](const Chapter& chapter, const Floor& floor, const std::string& label) {
        // The size is the number of lanes, and the columns of locked entries are measured against
        // it further down.
        Require(floor.size >= 2 && floor.size <= 5, label, "must have 2 to 5 lanes");
        // Turned into text so that whole numbers are compared; 1 is refused although 10 is in the
        // list.
        Require(IsOneOf(std::to_string(floor.cinematic), "0 2 3 4 5 6 7 10"), label,
                "no such floor cinematic");
        Require(floor.name != "2" || (!floor.noChest && !floor.noCoin), label,
                "the tutorial needs its treasure");
        // A chance of 0 would leave a choice that is never drawn, yet Layouts would still count
        // its monsters as met.
        for (const auto& choice : floor.secondaryMonsterLists)
            Require(choice.chance > 0, label, "a choice has no chance");

        const std::string keeper = Gatekeeper(chapter, floor);
        // A side exit would let a run leave without meeting the monster that stands in for the
        // stairs.
        Require(keeper.empty() || !HasSideExit(floor), label, "its gatekeeper can be bypassed");
        for (const Refs& refs : Layouts(floor)) {
            for (const auto& ref : refs) {
                // Has to look at the entries themselves, because Placed drops null pointers and
                // the counts below would not show the gap.
                Require(!ref.monsters.empty() && std::ranges::all_of(ref.monsters, std::identity{}), label,
                        "a list is empty or names an unknown monster");
                // The column counts from 0, so a floor with 4 lanes takes 0 to 3. For an entry
                // that is not locked the column is not looked at.
                Require(!ref.locked || (ref.column >= 0 && ref.column < floor.size), label,
                        "locks outside the board");
                RequireKnown(db.memoriesByName, label, ref.onlyWithBonus);
            }
            const Monsters placed = Placed(refs);
            // The truth value on the right acts as 0 or 1. On floor 21 of tolvar both counts must
            // be 1; on a floor with stairs the keeper is empty, matches nothing, and both must be
            // 0. The first count refuses a foreign gatekeeper, the second makes sure that it is
            // the right one.
            Require(Count(placed, "pandoraClose pandora tolvar charon") == !keeper.empty() &&
                        Count(placed, keeper) == !keeper.empty(),
                    label, "must hold its own gatekeeper once, and no other");
            // Exactly one on the floor 10C and none elsewhere, in each layout.
            Require(Count(placed, "medusa") == (floor.name == "10C"), label, "medusa belongs on 10C");
            // Bear, dog and dogA count together. Only entries locked to the lane are seen, so
            // those dealt at random are not covered.
            for (int column = 0; column < floor.size; ++column)
                Require(Count(Placed(refs, column), "bear dog dogA") <= 1, label,
                        "two of a pack share a lane");
        }
    });
}

TEST_F(ShippedContent, TolvarFillsTheBackOfHisFloor) {
    ForEachFloor([&](const Chapter& chapter, const Floor& floor, const std::string& label) {
        // The answer depends on chapter and floor together, so this picks the floors where tolvar
        // is the gatekeeper and leaves the rest alone.
        if (Gatekeeper(chapter, floor) != "tolvar") return;
        Require(floor.noChest && floor.noCoin && floor.memory.empty() && floor.action >= 3, label,
                "takes no treasure and needs three rows");
        for (const Refs& refs : Layouts(floor)) {
            // The lane check below sees locked entries only, so a loose monster would slip past it
            // without this rule.
            Require(AllLocked(refs), label, "everything must be locked to a lane");
            for (int column = 0; column < floor.size; ++column) {
                // The order is that of the lists, with the main one first and the choice behind
                // it, so back() is the entry named last for this lane.
                const Monsters lane = Placed(refs, column);
                // The test for an empty lane must come first, since back() may not be called on
                // one. At most two others may stand before him.
                Require(!lane.empty() && lane.size() <= 3 && lane.back()->family == Family::tolvar, label,
                        "each lane must end in Tolvar, within sight");
            }
        }
    });
}

TEST_F(ShippedContent, SpiritTracksHoldRiddlesAndThreeChests) {
    ForEachFloor([&](const Chapter& chapter, const Floor& floor, const std::string& label) {
        // Only the main list is read; choices on such a floor would not be looked at here.
        const Monsters placed = Placed(floor.mainMonsterList);
        const bool hasCreature = std::ranges::any_of(placed, &Monster::demon);
        // The three chests may be of any mixture, but exactly three in all, counting repeated
        // entries.
        if (floor.IsPortalModeReward())
            Require(floor.noChest && !hasCreature && Count(placed, "chest chestRed chestBone") == 3, label,
                    "must hold three chests and no creature");
        // From here on the rules are for the riddles alone; reward floors belong to other chapters
        // and are done.
        if (chapter.name != "puzzle") return;
        // Random treasure, or a monster in a random lane, could make a riddle impossible to solve.
        Require(floor.noChest && floor.noCoin && AllLocked(floor.mainMonsterList), label,
                "must leave nothing to chance");
        // Uses the exact name, so a crystal of greater worth does not stand in for coin_1.
        Require(hasCreature && Count(placed, "coin_1") == 1, label, "needs a creature and one crystal");
        Require(!floor.cards.empty(), label, "deals no cards");
        for (const Card* card : floor.cards)
            Require(card && !IsOneOf(card->name, "potion ladder mirror"), label,
                    "deals an unknown or unfit card");
        for (const Monster* monster : placed) {
            // Asks for the action instead of names, so a new creature with attackKriss is refused
            // as well.
            Require(monster->action != Action::attackKriss && monster->name != "trapRed", label,
                    monster->name + " would cost maximum health");
            // The limits hold for creatures only; an object with life 3 is allowed.
            Require(!monster->demon || (monster->life != 3 && monster->family != Family::dog), label,
                    monster->name + " differs between game modes");
        }
    });
}

TEST_F(ShippedContent, CreaturesNameTheCardTheyCarryInEveryLanguage) {
    const Localization::LocalizationManager texts;
    for (const Monster& monster : db.monstersByName) {
        // Objects, and creatures that carry nothing, have no card to mention.
        if (!monster.demon || monster.steal.empty()) continue;
        for (int language = 0; language < std::ssize(texts.LANGUAGES); ++language) {
            // Both texts come from the same language. The card's name must occur letter for
            // letter, so an inflected form or another capital in the creature's text fails.
            EXPECT_THAT(
                texts.GetTranslation("Monster_" + monster.name, language),
                testing::HasSubstr(texts.GetTranslation("Card_" + monster.steal + "_name", language)));
        }
    }
}

TEST_F(ShippedContent, EveryEntryHasItsTexts) {
    const Localization::LocalizationManager texts;
    const auto requireText = [&](const std::string& key) {
        // Asks whether the key exists before fetching its text, and takes language 0 as English.
        // Other languages are not checked.
        Require(texts.Exists(key) && !texts.GetTranslation(key, 0).empty(), key, "has no English text");
    };
    const auto requireTexts = [&](const auto& entries, const std::string& prefix,
                                  const std::string& suffix = "") {
        // Joins the parts into the key: sword with the prefix "Card_" and the suffix "_name" gives
        // "Card_sword_name".
        for (const auto& entry : entries) requireText(prefix + entry.name + suffix);
    };
    requireTexts(db.cardsByName, "Card_", "_name");
    requireTexts(db.cardsByName, "Card_", "_info");
    requireTexts(db.monstersByName, "Monster_");
    requireTexts(db.powersByName, "Item_");
    requireTexts(db.memoriesByName, "Bonus_");
    requireTexts(db.friends, "Friend_");
    requireTexts(db.signsByName, "Sign_");
    // A hint's name is the whole key, so the prefix stays empty.
    requireTexts(db.hints, "");
    for (const char* prefix : {"Skill_", "Skill_Now_", "Skill_Up_"}) requireTexts(db.skills, prefix);
    // An achievement refers to its text by number, so several companions may share one: 2 leads to
    // "achievements_2".
    for (const Friend& ally : db.friends) requireText(fmt::format("achievements_{}", ally.achievement.text));
    for (const auto& medal : db.rewards)
        requireText(medal->type == ClassicReward::Type::card ? "Medal_card" : "Medal_" + medal->name);
    for (int line = 1; line <= 9; ++line) requireText(fmt::format("Mouth_{}", line));
    // Looks for the placeholder in the English text only. Without it the number would be filled in
    // nowhere and the player would not see it.
    for (const std::string& card : Words("steal claw bomb shield shieldGold poison"))
        Require(texts.GetTranslation("Card_" + card + "_info", 0).find("#1") != std::string::npos, card,
                "its text must show the number that the rules fill in");
}

}  // namespace
}  // namespace Vessa::Core
