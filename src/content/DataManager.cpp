/*
 * Loads the content files into local objects and moves them into the live catalogue only after the
 * last file has been read, which is why a throw on the way changes nothing. The constructor also
 * publishes the manager and its constants through global pointers.
 */
#include "content/DataManager.h"

#include "content/xml/ContentError.h"
#include "content/xml/XMLDataConverter.h"
#include "engine/assets/Assets.h"
#include "engine/system/WriteQueue.h"

namespace Vessa::Core {

DataManager::DataManager() {
    Instance = this;
    Constants::Instance = &_constants;
}

DataManager::~DataManager() {
    // A save that is being written checks the one it replaces against the catalogue.
    WriteQueue::Finish();
    // A manager that a newer one has replaced must not clear the newer one's pointers.
    if (Instance != this) return;
    Instance = nullptr;
    Constants::Instance = nullptr;
}

void DataManager::LoadGameData() {
    LoadGameData([](std::string_view key) {
        const TextAsset* asset = Assets::Find<TextAsset>(key);
        if (!asset) throw XML::ContentError(std::string(key) + ".xml: the file is missing");
        return asset->text;
    });
}

void DataManager::LoadGameData(const ContentSource& source) {
    using namespace XML::XMLDataConverter;
    WriteQueue::Finish();

    Constants constants = LoadConstants(source(CONSTANTS_PATH));
    Database loaded;
    const std::vector<Card*> cards = LoadCardList(source(CARDS_DATA_PATH), loaded);
    LoadMonsterList(source(MONSTERS_DATA_PATH), loaded);
    // Cards are read before monsters, so the monster a card names can only be looked up now.
    for (Card* card : cards) {
        if (card->tmp_monsterName) card->monster = loaded.FindMonsterByName(*card->tmp_monsterName);
        card->tmp_monsterName.reset();
    }
    LoadItemList(source(ITEMS_DATA_PATH), loaded);
    LoadChapterList(source(CHAPTERS_DATA_PATH), constants, loaded);

    _constants = std::move(constants);
    // Pointers into the former catalogue end here, while those between loaded entries, such as
    // `card->monster`, must survive the move.
    database = std::move(loaded);
}

}  // namespace Vessa::Core
