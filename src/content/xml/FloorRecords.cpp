/*
 * Builds chapters and floors from their XML elements. GetFloor reads the plain attributes first,
 * applies defaults and range checks, then resolves card and monster names through the database, so
 * cards and monsters have to be loaded before floors.
 */
#include "content/xml/Records.h"
#include "foundation/Text.h"

namespace Vessa::XML::Data {

using namespace Core;

namespace {

constexpr int DEFAULT_ACTING_ROWS = 3;

/// The pieces of a list of names. An attribute that is present but empty is one empty name.
std::vector<std::string> GetNameList(const Element& e, const char* attribute) {
    return e.Has(attribute) ? Utility::Split(e.String(attribute), ',') : std::vector<std::string>{};
}

std::vector<Floor::MonsterRef> GetMonsterRefList(const Element& parent, int columnCount,
                                                 const Database& database) {
    return parent.Map("m", [&](const Element& e) {
        Floor::MonsterRef ref;
        for (const std::string& name : GetNameList(e, "name"))
            ref.monsters.push_back(database.FindMonsterByName(name));
        ref.quantity = e.IntOr("number", 1);
        ref.locked = e.Bool("lock");
        ref.column = e.Int("column");
        ref.onlyWithBonus = e.String("onlyWithBonus");
        // With five columns, a locked group may name columns 0 to 4. An unlocked group is dealt at
        // random, so its column is not tested.
        if (ref.locked && (ref.column < 0 || ref.column >= columnCount))
            e.Fail("column", "is not a column of the floor");
        return ref;
    });
}

}  // namespace

Chapter GetChapter(const Element& e) {
    Chapter chapter;
    chapter.name = e.String("name");
    chapter.id = e.Int("i");
    chapter.mode = e.Enum<Chapter::Mode>("mode");
    chapter.unlock = e.String("unlock");
    chapter.bonus = e.Int("bonus");
    chapter.mapStart = e.Int("mapStart");
    chapter.color = e.String("color");
    chapter.mapName = e.String("mapName");
    return chapter;
}

Floor GetFloor(const Element& e, const Constants& constants, const Database& database) {
    Floor floor;
    floor.name = e.String("name");
    floor.id = e.String("i");
    floor.size = e.IntOr("size", constants.DEFAULT_SIZE);
    floor.action = e.IntOr("action", DEFAULT_ACTING_ROWS);
    floor.lvl = e.Int("lvl");
    floor.wall = e.String("wall");
    floor.noChest = e.Bool("noChest");
    floor.noCoin = e.Bool("noCoin");
    floor.noTolvarHelp = e.Bool("noTolvarHelp");
    floor.cinematic = e.Int("cinematic");
    floor.portal = e.Int("portal");
    floor.secret = e.String("secret");
    floor.effect = e.String("effect");
    // The file calls this attribute bonus, while the field it fills is memory; onlyWithBonus on a
    // monster group likewise names a memory.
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
    // An absent wall and an empty one both become 0, so the field is not empty once the floor is
    // built.
    if (floor.wall.empty()) floor.wall = "0";
    // A size of 0 has already been replaced by the default, which leaves negative numbers to
    // reject. The test has to come before the monster lists: with a negative size every locked
    // column would be out of range, and the error would blame the column.
    if (floor.size < 0) e.Fail("size", "is negative");
    if (floor.action < 0) e.Fail("action", "is negative");

    for (const std::string& name : GetNameList(e, "cards"))
        floor.cards.push_back(database.FindCardByName(name));
    // Map visits direct children only, so the m elements inside an mChoice do not end up in the
    // main list. They are read below, with the same column limit.
    floor.mainMonsterList = GetMonsterRefList(e, floor.size, database);
    floor.secondaryMonsterLists = e.Map("mChoice", [&](const Element& choice) {
        return Floor::SecondaryMonsterList{.monsterRefs = GetMonsterRefList(choice, floor.size, database),
                                           .chance = choice.Int("chance")};
    });
    return floor;
}

}  // namespace Vessa::XML::Data
