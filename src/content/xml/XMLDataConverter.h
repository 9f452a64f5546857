#pragma once

#include <string_view>
#include <vector>

#include "content/Constants.h"
#include "content/Database.h"

/// Turns the text of the five content files into definitions. Each load throws `ContentError` at the
/// first fault, by which time it may have registered some of the file's entries.
namespace Vessa::XML::XMLDataConverter {

inline constexpr std::string_view CONSTANTS_PATH = "Constants";
inline constexpr std::string_view CARDS_DATA_PATH = "Cards";
inline constexpr std::string_view MONSTERS_DATA_PATH = "Monsters";
inline constexpr std::string_view ITEMS_DATA_PATH = "Items";
inline constexpr std::string_view CHAPTERS_DATA_PATH = "Floors";

Core::Constants LoadConstants(std::string_view xml);

/// Registers the cards, decks and chest packs. Returns the cards, whose monsters are yet to be resolved.
std::vector<Core::Card*> LoadCardList(std::string_view xml, Core::Database& database);

void LoadMonsterList(std::string_view xml, Core::Database& database);

void LoadItemList(std::string_view xml, Core::Database& database);

/// `database` must already hold the cards and monsters that the floors name.
void LoadChapterList(std::string_view xml, const Core::Constants& constants, Core::Database& database);

}  // namespace Vessa::XML::XMLDataConverter
