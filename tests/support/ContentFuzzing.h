#pragma once

#include <stdexcept>
#include <string_view>

#include "content/xml/ContentError.h"
#include "content/xml/XMLDataConverter.h"
#include "localization/LocalizationManager.h"

namespace Vessa::Testing {

/// Offers the bytes to each of the five content loaders, and as a string table. Each must load them
/// or refuse them with its own kind of error. It needs a running engine.
inline void FuzzContent(std::string_view bytes) {
    using namespace XML::XMLDataConverter;
    using namespace Localization;

    Core::Constants constants{.DEFAULT_SIZE = 3};
    Core::Database database;
    const auto attempt = [](auto load) {
        try {
            load();
        } catch (const XML::ContentError&) {
        }
    };
    attempt([&] { constants = LoadConstants(bytes); });
    attempt([&] { LoadCardList(bytes, database); });
    attempt([&] { LoadMonsterList(bytes, database); });
    attempt([&] { LoadItemList(bytes, database); });
    attempt([&] { LoadChapterList(bytes, constants, database); });

    GameStrings table;
    try {
        table = GameStrings::Parse("fuzz", bytes);
    } catch (const std::runtime_error&) {
        return;
    }
    const LocalizationManager manager(table, {});
    for (const std::string& key : manager.ListAllKeys())
        Translate(key, static_cast<int>(bytes.size()), key, -1);
}

}  // namespace Vessa::Testing
