#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/Card.h"
#include "content/Chapter.h"
#include "content/Items.h"
#include "content/Monster.h"
#include "content/NameTable.h"
#include "content/Popup.h"
#include "content/Rewards.h"
#include "content/Sign.h"

namespace Vessa::Core {

/// The registry that owns every content definition, reached as `Content()`.
/// Its tables and lists keep the order of the content files and are only read once loaded.
class Database {
public:
    // A name that its table already holds throws `std::invalid_argument`.
    Card& AddCard(Card card) { return cardsByName.Add(std::move(card)); }
    Monster& AddMonster(Monster monster) { return monstersByName.Add(std::move(monster)); }
    Chapter& AddChapter(Chapter chapter) { return chaptersByName.Add(std::move(chapter)); }
    Power& AddPower(Power power) { return powersByName.Add(std::move(power)); }
    Memory& AddMemory(Memory memory) { return memoriesByName.Add(std::move(memory)); }
    Sign& AddSign(Sign sign) { return signsByName.Add(std::move(sign)); }
    Popup& AddPopup(Popup popup) { return popupsByName.Add(std::move(popup)); }
    void AddDeck(Deck deck) { decks.push_back(std::move(deck)); }
    void AddChestPack(ChestPack chestPack) { chestPacks.push_back(std::move(chestPack)); }

    const std::vector<Deck>& Decks() const { return decks; }
    const std::vector<ChestPack>& ChestPacks() const { return chestPacks; }

    std::vector<std::string> GetCardNames() const { return cardsByName.Names(); }
    std::vector<std::string> GetMonsterNames() const { return monstersByName.Names(); }
    std::vector<std::string> GetPowerNames() const { return powersByName.Names(); }
    std::vector<std::string> GetMemoryNames() const { return memoriesByName.Names(); }
    std::vector<std::string> GetSignNames() const { return signsByName.Names(); }

    // An unknown name gives null.
    const Card* FindCardByName(std::string_view name) const;
    const Popup* FindPopupByName(std::string_view name) const;
    const ChestPack* FindChestPackByName(std::string_view name) const;
    const Friend* FindFriendByName(std::string_view name) const;
    std::shared_ptr<const ClassicReward> FindRewardByName(std::string_view name) const;

    // An unknown name gives null and logs a warning.
    const Monster* FindMonsterByName(std::string_view name) const;
    const Memory* FindMemoryByName(std::string_view name) const;
    const Power* FindPowerByName(std::string_view name) const;

    // An unknown name throws `std::out_of_range`, so these never give null.
    std::vector<const Card*> FindCardsByName(const std::vector<std::string>& names) const;
    const Sign* FindSignByName(std::string_view name) const;
    const Chapter* FindChapterByName(std::string_view name) const;

    /// -1 for an unknown name.
    int FindSkillIndexByName(std::string_view name) const;

    NameTable<Card> cardsByName;
    std::vector<Deck> decks;
    std::vector<ChestPack> chestPacks;
    NameTable<Monster> monstersByName;
    NameTable<Chapter> chaptersByName;
    std::vector<Skill> skills;
    NameTable<Power> powersByName;
    std::vector<Friend> friends;
    NameTable<Memory> memoriesByName;
    std::vector<std::shared_ptr<const ClassicReward>> rewards;
    NameTable<Sign> signsByName;
    std::vector<Hint> hints;
    NameTable<Popup> popupsByName;
};

}  // namespace Vessa::Core
