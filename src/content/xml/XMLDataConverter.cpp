/*
 * Loads the content texts: each is parsed into a document, its elements are passed to the Data
 * conversions, and the results go into the database or back to the caller. Tables looked up by
 * name are filled through Register, which refuses a second entry with the same name. The order of
 * calls matters, because chapters need the constants as well as the cards and monsters that their
 * floors name.
 */
#include "content/xml/XMLDataConverter.h"

#include <map>

#include "content/xml/Records.h"
#include "foundation/Text.h"

namespace Vessa::XML::XMLDataConverter {
namespace {

using namespace Core;

constexpr std::string_view LIST_ROOT = "racine";

/// The floors that one or more chapters share.
struct FloorBlock {
    std::vector<std::string> defaultSequence;
    std::vector<Floor> floors;
};

/// Adds each child of `root` named `kind` to the table, and returns the definitions where they now live.
template <class T, class Convert>
std::vector<T*> Register(const Element& root, const char* kind, NameTable<T>& table, Convert convert) {
    return root.Map(kind, [&](const Element& e) {
        // Tested before converting, so the entry already in the table is left untouched. Names
        // left by an earlier load count as duplicates too.
        if (table.Find(e.String("name"))) e.Fail("name", "is defined twice");
        // Callers use these pointers after further entries have been added, so the table must not
        // move its entries as it grows.
        return &table.Add(convert(e));
    });
}

}  // namespace

Constants LoadConstants(std::string_view xml) {
    // The temporary document lasts until the end of the whole expression, so it is still there
    // while its root is being read.
    return Data::GetConstants(Document(CONSTANTS_PATH, xml, "constants").Root());
}

std::vector<Card*> LoadCardList(std::string_view xml, Database& database) {
    const Document document(CARDS_DATA_PATH, xml, LIST_ROOT);
    const Element root = document.Root();
    std::vector<Card*> cards = Register(root, "card", database.cardsByName, Data::GetCard);
    for (const Element& e : root.Children("deck")) database.AddDeck(Data::GetDeck(e));
    for (const Element& e : root.Children("chestPack")) database.AddChestPack(Data::GetChestPack(e));
    return cards;
}

void LoadMonsterList(std::string_view xml, Database& database) {
    const Document document(MONSTERS_DATA_PATH, xml, LIST_ROOT);
    Register(document.Root(), "onster", database.monstersByName, Data::GetMonster);
}

void LoadItemList(std::string_view xml, Database& database) {
    const Document document(ITEMS_DATA_PATH, xml, LIST_ROOT);
    const Element root = document.Root();
    database.skills = root.Map("skill", Data::GetSkill);
    Register(root, "shop", database.powersByName, Data::GetPower);
    database.friends = root.Map("friend", Data::GetFriend);
    // Twins are linked in a second pass, because a memory may name one that stands later in the
    // file.
    for (Memory* memory : Register(root, "bonus", database.memoriesByName, Data::GetMemory)) {
        if (memory->tmp_twin_name.empty()) continue;
        // The exchange hands the name to the lookup and leaves the temporary field empty.
        memory->twin = database.memoriesByName.Find(std::exchange(memory->tmp_twin_name, {}));
    }
    database.rewards = root.Map("medal", Data::GetReward);
    Register(root, "sign", database.signsByName, Data::GetSign);
    database.hints = root.Map("hint", Data::GetHint);
    Register(root, "popup", database.popupsByName, Data::GetPopup);
}

void LoadChapterList(std::string_view xml, const Constants& constants, Database& database) {
    const Document document(CHAPTERS_DATA_PATH, xml, LIST_ROOT);
    const auto getFloor = [&](const Element& e) { return Data::GetFloor(e, constants, database); };

    // Blocks are collected before any chapter is built, so a chapter may refer to a block placed
    // after it.
    std::map<int, FloorBlock> blocks;
    for (const Element& e : document.Root().Children("CH")) {
        // The first block with a given number is the one kept.
        blocks.try_emplace(e.Int("i"),
                           FloorBlock{.defaultSequence = Utility::SplitList(e.String("defaultSequence")),
                                      .floors = e.Map("floor", getFloor)});
    }
    Register(document.Root(), "chapter", database.chaptersByName, [&](const Element& e) {
        Chapter chapter = Data::GetChapter(e);
        const FloorBlock& block = blocks[e.Int("CH")];
        chapter.defaultFloorSequence = block.defaultSequence;
        // Copies the floors, so chapters that share a block each own a separate set.
        chapter.floors = block.floors;
        return chapter;
    });
}

}  // namespace Vessa::XML::XMLDataConverter
