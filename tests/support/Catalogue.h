#pragma once

#include <map>
#include <string>

#include "content/DataManager.h"
#include "engine/system/System.h"

namespace Vessa::Testing {

/// The content of tests/fixtures/catalogue, except for the files whose text is given by key.
inline Core::DataManager::ContentSource Catalogue(std::map<std::string, std::string> replaced = {}) {
    return [replaced = std::move(replaced)](std::string_view key) {
        const std::string name(key);
        if (replaced.contains(name)) return replaced.at(name);
        return System::ReadFile(VESSA_SOURCE_DIR "/tests/fixtures/catalogue/" + name + ".xml").value();
    };
}

}  // namespace Vessa::Testing
